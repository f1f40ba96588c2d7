// Bit utilities and the kindergarten slider lookups. Every step works on the
// two 32-bit halves of a bitboard, so no 64-bit multiplication is needed.
#pragma once
#include "board/types.h"

extern const u8 firstRankAttacks[64][8];
extern const u64 diagonalMask[64];
extern const u64 antidiagMask[64];
extern const int deBruijnIndex[32];
extern const u8 msbTable[256];
extern const u64 squareMask[64];
extern const u64 notSquareMask[64];
extern const u64 fillUpAttacks[64][8];
extern const u64 aFileAttacks[64][8];

inline u32 Lo(u64 b) { return u32(b); }
inline u32 Hi(u64 b) { return u32(b >> 32); }
inline u64 Junta(u32 lo, u32 hi) { return u64(lo) | (u64(hi) << 32); }

// Lowest set square of a non-empty set, removed from the set.
int popFirstBit(u64& b);
int popCount(u64 b);
// Highest set square; 0 for an empty set.
int mostSignificantBit(u64 b);

u64 rankAttacks(u64 occ, int sq);
u64 fileAttacks(u64 occ, int sq);
u64 diagAttacks(u64 occ, int sq);
u64 antidiagAttacks(u64 occ, int sq);

// Writes the generated tables as source text to the log file.
void printTables();
