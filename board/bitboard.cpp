// The constant tables of the bit utilities, computed by the compiler from the
// rules below.
#include "board/bitboard.h"

namespace {

// Squares of one rank (bit f = file f) a rook on file attacks when the inner
// files are occupied as occ says (bit i = file i + 1): each way up to and
// including the first occupied square, or up to the edge.
constexpr u8 FirstRank(int occ, int file) {
    int line = occ << 1;
    int a = 0;
    for (int f = file + 1; f < 8; f++) {
        a |= 1 << f;
        if (line & (1 << f)) break;
    }
    for (int f = file - 1; f >= 0; f--) {
        a |= 1 << f;
        if (line & (1 << f)) break;
    }
    return u8(a);
}

// The squares on the line through sq in direction (df, dr) and its opposite, sq included.
constexpr u64 Line(int sq, int df, int dr) {
    u64 m = u64(1) << sq;
    for (int dir = -1; dir <= 1; dir += 2) {
        int f = (sq & 7) + dir * df, r = (sq >> 3) + dir * dr;
        for (; f >= 0 && f < 8 && r >= 0 && r < 8; f += dir * df, r += dir * dr) m |= u64(1) << (r * 8 + f);
    }
    return m;
}
constexpr u64 DiagonalMask(int sq) { return Line(sq, 1, 1); }
constexpr u64 AntidiagMask(int sq) { return Line(sq, -1, 1); }

constexpr u64 FillUp(int occ, int file) { return FirstRank(occ, file) * 0x0101010101010101ULL; }

// Pattern bit k of the rank is the a-file square of rank 8 - k.
constexpr u64 AFile(int occ, int r) {
    u64 m = 0;
    for (int k = 0; k < 8; k++)
        if (FirstRank(occ, r) & (1 << k)) m |= u64(1) << ((7 - k) * 8);
    return m;
}

constexpr int DeBruijn(int slot) {
    for (int i = 0; i < 32; i++)
        if (((u32(1) << i) * 0x0E89B2BEu) >> 27 == u32(slot)) return i;
    return -1;
}

constexpr u8 Msb(int i) {
    int m = 0;
    while (i >> (m + 1)) m++;
    return u8(m);
}

}  // namespace

// Each table is spelled out entry by entry by the preprocessor; F(n) gives entry n.
#define VK_REP8(F, n) F(n) F(n + 1) F(n + 2) F(n + 3) F(n + 4) F(n + 5) F(n + 6) F(n + 7)
#define VK_REP32(F, n) VK_REP8(F, n) VK_REP8(F, n + 8) VK_REP8(F, n + 16) VK_REP8(F, n + 24)
#define VK_REP64(F, n) VK_REP32(F, n) VK_REP32(F, n + 32)
#define VK_REP256(F, n) VK_REP64(F, n) VK_REP64(F, n + 64) VK_REP64(F, n + 128) VK_REP64(F, n + 192)
#define VK_REP512(F, n) VK_REP256(F, n) VK_REP256(F, n + 256)

#define VK_FIRST_RANK(n) FirstRank((n) / 8, (n) % 8),
#define VK_FILL_UP(n) FillUp((n) / 8, (n) % 8),
#define VK_A_FILE(n) AFile((n) / 8, (n) % 8),
#define VK_DIAGONAL(n) DiagonalMask(n),
#define VK_ANTIDIAG(n) AntidiagMask(n),
#define VK_SQUARE(n) u64(1) << (n),
#define VK_NOT_SQUARE(n) ~(u64(1) << (n)),
#define VK_DE_BRUIJN(n) DeBruijn(n),
#define VK_MSB(n) Msb(n),

const u8 firstRankAttacks[64][8] = {VK_REP512(VK_FIRST_RANK, 0)};
const u64 fillUpAttacks[64][8] = {VK_REP512(VK_FILL_UP, 0)};
const u64 aFileAttacks[64][8] = {VK_REP512(VK_A_FILE, 0)};
const u64 diagonalMask[64] = {VK_REP64(VK_DIAGONAL, 0)};
const u64 antidiagMask[64] = {VK_REP64(VK_ANTIDIAG, 0)};
const u64 squareMask[64] = {VK_REP64(VK_SQUARE, 0)};
const u64 notSquareMask[64] = {VK_REP64(VK_NOT_SQUARE, 0)};
const int deBruijnIndex[32] = {VK_REP32(VK_DE_BRUIJN, 0)};
const u8 msbTable[256] = {VK_REP256(VK_MSB, 0)};
