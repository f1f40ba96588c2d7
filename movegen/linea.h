// Squares strictly between two squares on one line, from the slider lookups.
#pragma once
#include "board/bitboard.h"
#include "board/types.h"

// Empty for squares that share no line or are neighbours.
inline u64 EntreCasillas(int a, int b) {
    const u64 ma = squareMask[a], mb = squareMask[b];
    if ((a >> 3) == (b >> 3)) return rankAttacks(mb, a) & rankAttacks(ma, b);
    if ((a & 7) == (b & 7)) return fileAttacks(mb, a) & fileAttacks(ma, b);
    if (diagonalMask[a] & mb) return diagAttacks(mb, a) & diagAttacks(ma, b);
    if (antidiagMask[a] & mb) return antidiagAttacks(mb, a) & antidiagAttacks(ma, b);
    return 0;
}
