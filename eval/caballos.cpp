// Knights: mobility to squares that no enemy pawn guards, and outposts.
#include "eval/terminos.h"
#include "board/attacks.h"
#include "board/bitboard.h"
#include "eval/parametros.h"

void VARIANTE_POPCNT::EvaluaCaballos(const CDiagrama& d, CEvaluacion& ev) {
    const u64 WN = d.piezas[caballo][blanco], BN = d.piezas[caballo][negro];
    if ((WN | BN) == 0) {
        ev.caballosApertura = ev.caballosFinal = 0;
        return;
    }

    int k = 0;
    const u64 destinosB = ~d.ocupadas[blanco] & ~ev.ataquePeonNegro;
    const u64 destinosN = ~d.ocupadas[negro] & ~ev.ataquePeonBlanco;
    for (u64 c = WN; c;) k += popCount(pieceAttacks[caballo][popFirstBit(c)] & destinosB);
    for (u64 c = BN; c;) k -= popCount(pieceAttacks[caballo][popFirstBit(c)] & destinosN);

    // A knight guarded by its own pawn that no enemy pawn can chase away.
    int puestos = popCount(WN & ev.ataquePeonBlanco & ~ev.ataquePeonNegro) -
                  popCount(BN & ev.ataquePeonNegro & ~ev.ataquePeonBlanco);

    ev.caballosApertura = k * parametros.movilidadCaballo.mg + puestos * parametros.puestoCaballo.mg;
    ev.caballosFinal = k * parametros.movilidadCaballo.eg + puestos * parametros.puestoCaballo.eg;
}
