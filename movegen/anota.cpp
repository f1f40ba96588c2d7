// Writing generated words: the check flag and the word itself.
#include "board/attacks.h"
#include "board/bitboard.h"
#include "movegen/Sort.h"

// Tests the landing square alone: a check uncovered by the piece leaving its own square is not
// flagged.
int CSort::DaJaque(int kind, int sq) const {
    const u64 reyContrario = piezas[rey][ColorJuegan ^ 1];
    const u64 b = squareMask[sq];
    switch (kind) {
    case peon:
        // Row 7 holds the white pawn's attacks and row peon the black pawn's, since the two
        // capture in opposite directions.
        return (pieceAttacks[ColorJuegan == blanco ? 7 : peon][sq] & reyContrario) != 0;
    case caballo:
        return (pieceAttacks[caballo][sq] & reyContrario) != 0;
    case alfil:
        return (lineasAlfil & b) != 0;
    case torre:
        return (lineasTorre & b) != 0;
    case dama:
        return ((lineasTorre | lineasAlfil) & b) != 0;
    default:
        // The king never checks; castling counts as a king move.
        return 0;
    }
}

int CSort::Anota(int n, int desde, u64 destinos, int pieza) {
    while (destinos) {
        int hasta = popFirstBit(destinos);
        // An empty hasta yields ninguna as victim, so one loop serves captures and quiet moves.
        lista[n++] = HazJugada(desde, hasta, pieza, TipoEn(hasta), 0, 0, DaJaque(pieza, hasta));
    }
    return n;
}

int CSort::AnotaCoronas(int n, int desde, int hasta, int captura) {
    static const int orden[4] = {dama, torre, alfil, caballo};
    // The check is asked for the promoted piece, not the pawn, so the four words may differ in
    // that flag.
    for (int corona : orden) lista[n++] = HazJugada(desde, hasta, peon, captura, corona, 0, DaJaque(corona, hasta));
    return n;
}
