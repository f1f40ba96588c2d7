// Writing generated words, shared by the two generators and kept inline:
// these loops run for every move of every node.
#pragma once
#include "board/attacks.h"
#include "board/bitboard.h"
#include "movegen/Sort.h"

// A knight or a pawn checks from the squares that the same piece of the
// other side would attack from the king's square; a slider from the lines
// that leave the king over the current occupancy. The king never checks,
// and castling counts as a king move.
inline u64 CSort::CasillasDeJaque(int kind) const {
    const int k = PosReyes[ColorJuegan ^ 1];
    switch (kind) {
    case peon:
        return pieceAttacks[ColorJuegan == blanco ? peon : 7][k];
    case caballo:
        return pieceAttacks[caballo][k];
    case alfil:
        return lineasAlfil;
    case torre:
        return lineasTorre;
    case dama:
        return lineasTorre | lineasAlfil;
    default:
        return 0;
    }
}

inline u32 Jaque(u64 jaques, int sq) { return u32(jaques >> sq) & 1; }

inline int CSort::Anota(int n, int desde, u64 destinos, int pieza, u64 jaques) {
    while (destinos) {
        const int hasta = popFirstBit(destinos);
        lista[n++] = HazJugada(desde, hasta, pieza, TipoEn(hasta), 0, 0, Jaque(jaques, hasta));
    }
    return n;
}

inline int CSort::AnotaTranquilas(int n, int desde, u64 destinos, int pieza, u64 jaques) {
    while (destinos) {
        const int hasta = popFirstBit(destinos);
        lista[n++] = HazJugada(desde, hasta, pieza, ninguna, 0, 0, Jaque(jaques, hasta));
    }
    return n;
}

inline int CSort::AnotaCoronas(int n, int desde, int hasta, int captura) {
    static const int orden[4] = {dama, torre, alfil, caballo};
    for (int corona : orden)
        lista[n++] = HazJugada(desde, hasta, peon, captura, corona, 0, Jaque(CasillasDeJaque(corona), hasta));
    return n;
}
