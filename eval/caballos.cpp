// Knights: mobility to squares that no enemy pawn guards, and outposts.
#include "board/Diagrama.h"
#include "board/attacks.h"
#include "board/bitboard.h"
#include "eval/parametros.h"

void CDiagrama::EvaluaCaballos() {
    const u64 WN = piezas[caballo][blanco], BN = piezas[caballo][negro];
    if ((WN | BN) == 0) {
        caballosApertura = caballosFinal = 0;
        return;
    }

    int k = 0;
    const u64 destinosB = ~ocupadas[blanco] & ~ataquePeonNegro, destinosN = ~ocupadas[negro] & ~ataquePeonBlanco;
    for (u64 c = WN; c;) k += popCount(pieceAttacks[caballo][popFirstBit(c)] & destinosB);
    for (u64 c = BN; c;) k -= popCount(pieceAttacks[caballo][popFirstBit(c)] & destinosN);

    // A knight guarded by its own pawn that no enemy pawn can chase away.
    int puestos = popCount(WN & ataquePeonBlanco & ~ataquePeonNegro) - popCount(BN & ataquePeonNegro & ~ataquePeonBlanco);

    caballosApertura = k * parametros.movilidadCaballo.mg + puestos * parametros.puestoCaballo.mg;
    caballosFinal = k * parametros.movilidadCaballo.eg + puestos * parametros.puestoCaballo.eg;
}
