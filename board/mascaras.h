// Whole-board masks and fills: files, ranks, square colours. The one set for
// the board, the move generators and the evaluation.
#pragma once
#include "board/types.h"

const u64 kColumnaA = 0x0101010101010101ull;
const u64 kColumnaH = 0x8080808080808080ull;
const u64 kFila1 = 0x00000000000000FFull;
const u64 kFila2 = kFila1 << 8;
const u64 kFila3 = kFila1 << 16;
const u64 kFila4 = kFila1 << 24;
const u64 kFila5 = kFila1 << 32;
const u64 kFila6 = kFila1 << 40;
const u64 kFila7 = kFila1 << 48;
const u64 kFila8 = kFila1 << 56;

// Light squares b1, d1, ..., a2, ...; a1 is dark.
const u64 kCasillasClaras = 0x55AA55AA55AA55AAull;
const u64 kCasillasOscuras = 0xAA55AA55AA55AA55ull;

inline u64 ColumnaDe(int sq) { return kColumnaA << (sq & 7); }

// x with every square of it copied towards rank 8.
inline u64 RellenoNorte(u64 x) {
    x |= x << 8;
    x |= x << 16;
    x |= x << 32;
    return x;
}

// x with every square of it copied towards rank 1.
inline u64 RellenoSur(u64 x) {
    x |= x >> 8;
    x |= x >> 16;
    x |= x >> 32;
    return x;
}

// King distance: the larger of the file and the rank difference.
inline int Distancia(int a, int b) {
    int df = (a & 7) - (b & 7), dr = (a >> 3) - (b >> 3);
    if (df < 0) df = -df;
    if (dr < 0) dr = -dr;
    return df > dr ? df : dr;
}
