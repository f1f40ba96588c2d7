// Bit utilities and the kindergarten slider lookups, one line at a time.
// Every slider step works on the two 32-bit halves of a bitboard, so no
// 64-bit multiplication is needed and only small tables. The hot paths take
// whole rook and bishop sets from board/magia.h instead; these remain its
// reference, and serve where one line is wanted (Chess960 castling).
#pragma once
#include <cassert>

#include "board/types.h"

// [occ][file]: squares of one rank a rook on file attacks, bit i of occ being
// the occupancy of file i + 1 (the six inner files b..g).
extern const u8 firstRankAttacks[64][8];
// [sq]: the a1-h8 (diagonalMask) or h1-a8 (antidiagMask) diagonal through sq, sq included.
extern const u64 diagonalMask[64];
extern const u64 antidiagMask[64];
// deBruijnIndex[((2^i * 0x0E89B2BE) mod 2^32) >> 27] = i.
extern const int deBruijnIndex[32];
// [i]: index of the highest set bit of i; entry 0 is 0.
extern const u8 msbTable[256];
extern const u64 squareMask[64];
extern const u64 notSquareMask[64];
// firstRankAttacks spread onto all eight ranks, and read down the a-file from
// a8; only the table printer (protocol/tables.h) reads them.
extern const u64 fillUpAttacks[64][8];
extern const u64 aFileAttacks[64][8];

inline u32 Lo(u64 b) { return u32(b); }
inline u32 Hi(u64 b) { return u32(b >> 32); }
inline u64 Junta(u32 lo, u32 hi) { return u64(lo) | (u64(hi) << 32); }

// Lowest set square of a non-empty set, removed from the set. Every caller
// walks a set while it is not empty, so the compiler drops the check and
// the scan needs no guard bit for the empty set.
inline int popFirstBit(u64& b) {
    assert(b != 0);
    int sq = __builtin_ctzll(b);
    b &= b - 1;
    return sq;
}

// Files compiled with the popcount instruction get their own popCount, in a
// namespace of its own, so that no copy of the other kind can stand in for
// it at link time (eval/variante.h compiles terms both ways).
#if defined(__POPCNT__)
inline namespace conInstruccionPopcnt {
inline int popCount(u64 b) { return __builtin_popcountll(b); }
}  // namespace conInstruccionPopcnt
#else
inline namespace sinInstruccionPopcnt {
inline int popCount(u64 b) {
    b = b - ((b >> 1) & 0x5555555555555555ULL);
    b = (b & 0x3333333333333333ULL) + ((b >> 2) & 0x3333333333333333ULL);
    b = (b + (b >> 4)) & 0x0F0F0F0F0F0F0F0FULL;
    return int((b * 0x0101010101010101ULL) >> 56);
}
}  // namespace sinInstruccionPopcnt
#endif

// The same for a set of a few bits, one step a bit: without the popcount
// instruction this is cheaper than counting the whole word while the set
// holds no more than three or four (with it, the compiler turns the loop
// into the instruction).
inline int popCountSparse(u64 b) {
    int n = 0;
    for (; b; b &= b - 1) n++;
    return n;
}

// Highest set square; 0 for an empty set.
inline int mostSignificantBit(u64 b) { return b ? 63 - __builtin_clzll(b) : 0; }

// Squares a rook on sq attacks along its rank: up to and including the first
// occupied square each way. The bit of sq itself in occ makes no difference.
inline u64 rankAttacks(u64 occ, int sq) {
    u32 s = u32(sq) & 0x18;
    u32 w = sq < 32 ? Lo(occ) : Hi(occ);
    u32 a = u32(firstRankAttacks[(w >> (s + 1)) & 63][sq & 7]) << s;
    return sq < 32 ? Junta(a, 0) : Junta(0, a);
}

// The file is gathered into one word with ranks 1-4 on bits 4, 12, 20, 28 and
// ranks 5-8 on bits 0, 8, 16, 24, read from rank 7 down to rank 2 as a rank.
inline u64 fileAttacks(u64 occ, int sq) {
    u32 f = u32(sq) & 7;
    u32 x = ((Hi(occ) >> f) & 0x01010101u) + (((Lo(occ) >> f) & 0x01010101u) << 4);
    u32 o = ((x * 0x08040201u) >> 22) & 0x1F8u;
    u32 y = u32((&firstRankAttacks[0][0])[o + ((u32(sq) ^ 56) >> 3)]) * 0x08040201u;
    return Junta((y & 0x80808080u) >> (f ^ 7), ((y << 4) & 0x80808080u) >> (f ^ 7));
}

// A diagonal meets every file at most once, so its squares fold into one byte.
inline u64 lineAttacks(u64 occ, u64 mask, int sq) {
    u32 mlo = Lo(mask), mhi = Hi(mask);
    u32 x = (Lo(occ) & mlo) + (Hi(occ) & mhi);
    u32 o = ((x * 0x01010101u) >> 22) & 0x1F8u;
    u32 y = u32((&firstRankAttacks[0][0])[o + (u32(sq) & 7)]) * 0x01010101u;
    return Junta(mlo & y, mhi & y);
}

inline u64 diagAttacks(u64 occ, int sq) { return lineAttacks(occ, diagonalMask[sq], sq); }
inline u64 antidiagAttacks(u64 occ, int sq) { return lineAttacks(occ, antidiagMask[sq], sq); }
