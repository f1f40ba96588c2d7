// Bit utilities and slider lookups, checked against plain ray walks.
#include <gtest/gtest.h>

#include <random>

#include "board/bitboard.h"

namespace {

u64 Sq(int s) { return u64(1) << s; }

// Squares reached from sq stepping (df, dr) until the edge or the first occupied square.
u64 Walk(u64 occ, int sq, int df, int dr) {
    u64 a = 0;
    // File and rank are bounded separately, so a step off the h-file ends the walk instead of
    // landing on the next rank. The starting square is never included, while the blocker is,
    // because it is added before the break.
    for (int f = (sq & 7) + df, r = (sq >> 3) + dr; f >= 0 && f < 8 && r >= 0 && r < 8; f += df, r += dr) {
        a |= Sq(r * 8 + f);
        if (occ & Sq(r * 8 + f)) break;
    }
    return a;
}

TEST(PopFirstBit, TakesTheLowestSquare) {
    u64 b = Sq(0);
    EXPECT_EQ(popFirstBit(b), 0);
    EXPECT_EQ(b, 0u);
    b = Sq(63);
    EXPECT_EQ(popFirstBit(b), 63);
    EXPECT_EQ(b, 0u);
    // One square in each 32-bit half of the word: the lower must come out first and the upper must
    // stay.
    b = Sq(28) | Sq(36);
    EXPECT_EQ(popFirstBit(b), 28);
    EXPECT_EQ(b, Sq(36));
}

TEST(PopFirstBit, WalksEverySetInOrder) {
    // A fixed seed makes every run use the same sets. Strictly rising squares, each found in the
    // copy, together with the right count prove that none is missed or repeated.
    std::mt19937_64 rng(7);
    for (int i = 0; i < 2000; i++) {
        u64 b = rng() & rng(), copy = b;
        int last = -1, n = 0;
        while (b) {
            int s = popFirstBit(b);
            EXPECT_GT(s, last);
            EXPECT_TRUE(copy & Sq(s));
            last = s;
            n++;
        }
        EXPECT_EQ(n, __builtin_popcountll(copy));
    }
}

TEST(PopCount, CountsEveryBit) {
    EXPECT_EQ(popCount(0), 0);
    EXPECT_EQ(popCount(~u64(0)), 64);
    // The first and last bits of both 32-bit halves.
    EXPECT_EQ(popCount(Sq(0) | Sq(31) | Sq(32) | Sq(63)), 4);
    std::mt19937_64 rng(11);
    for (int i = 0; i < 5000; i++) {
        u64 b = rng();
        EXPECT_EQ(popCount(b), __builtin_popcountll(b));
        // The sparse count gives the same for dense and sparse sets alike.
        EXPECT_EQ(popCountSparse(b), __builtin_popcountll(b));
        // Three random words anded leave about one bit in eight, some 8 squares of 64.
        const u64 pocos = b & rng() & rng();
        EXPECT_EQ(popCountSparse(pocos), __builtin_popcountll(pocos));
    }
    EXPECT_EQ(popCountSparse(0), 0);
    EXPECT_EQ(popCountSparse(~u64(0)), 64);
}

TEST(MostSignificantBit, HighestSquare) {
    // An empty set gives 0, the same answer as a set holding only square 0, so the result alone
    // cannot tell the two apart.
    EXPECT_EQ(mostSignificantBit(0), 0);
    EXPECT_EQ(mostSignificantBit(Sq(0)), 0);
    EXPECT_EQ(mostSignificantBit(Sq(63)), 63);
    for (int s = 0; s < 64; s++) {
        EXPECT_EQ(mostSignificantBit(Sq(s)), s);
        EXPECT_EQ(mostSignificantBit(Sq(s) | 1), s);
    }
}

TEST(Tables, DeBruijnIndexIsTheBitScanTable) {
    EXPECT_EQ(deBruijnIndex[0], 31);
    EXPECT_EQ(deBruijnIndex[1], 0);
    EXPECT_EQ(deBruijnIndex[2], 9);
    EXPECT_EQ(deBruijnIndex[3], 1);
    // Multiplying by 1 << i shifts the constant left by i, and its top five bits then pick the
    // entry. For i = 1 the product is 0x1D13657C, whose top bits 00011 select entry 3, which holds
    // 1.
    for (int i = 0; i < 32; i++) EXPECT_EQ(deBruijnIndex[((u32(1) << i) * 0x0E89B2BEu) >> 27], i);
}

TEST(Tables, MsbTable) {
    EXPECT_EQ(msbTable[0], 0);
    EXPECT_EQ(msbTable[1], 0);
    EXPECT_EQ(msbTable[255], 7);
    // Starts at 1 because __builtin_clz is undefined for zero; entry 0 is checked by itself above.
    for (int i = 1; i < 256; i++) EXPECT_EQ(msbTable[i], 31 - __builtin_clz(unsigned(i)));
}

TEST(Tables, SquareMasks) {
    for (int s = 0; s < 64; s++) {
        EXPECT_EQ(squareMask[s], Sq(s));
        EXPECT_EQ(notSquareMask[s], ~Sq(s));
    }
}

TEST(Tables, FirstRankAttacks) {
    EXPECT_EQ(firstRankAttacks[0][0], 0xFE);
    // The first index holds only the six inner squares b to g, hence the shift by one in the walks
    // below: a piece on an edge square hides nothing behind it. With all six occupied, a slider on
    // file 3 sees just its neighbours, bits 2 and 4.
    EXPECT_EQ(firstRankAttacks[63][3], 0x14);
    for (int occ = 0; occ < 64; occ++)
        for (int f = 0; f < 8; f++) {
            EXPECT_EQ(u64(firstRankAttacks[occ][f]), Walk(u64(occ) << 1, f, 1, 0) | Walk(u64(occ) << 1, f, -1, 0));
            EXPECT_EQ(fillUpAttacks[occ][f], u64(firstRankAttacks[occ][f]) * 0x0101010101010101ULL);
            // The a-file table turns the rank around: bit k goes to rank index 7 - k, so bit 0 is
            // a8 and bit 7 is a1.
            u64 afile = 0;
            for (int k = 0; k < 8; k++)
                if (firstRankAttacks[occ][f] & (1 << k)) afile |= Sq((7 - k) * 8);
            EXPECT_EQ(aFileAttacks[occ][f], afile);
        }
}

// Unlike the attack sets, these masks include the square itself, so the antidiagonal of a1 is that
// one square.
TEST(Tables, DiagonalMasks) {
    EXPECT_EQ(diagonalMask[0], 0x8040201008040201ULL);
    EXPECT_EQ(antidiagMask[7], 0x0102040810204080ULL);
    EXPECT_EQ(antidiagMask[0], Sq(0));
    for (int s = 0; s < 64; s++) {
        EXPECT_EQ(diagonalMask[s], Walk(0, s, 1, 1) | Walk(0, s, -1, -1) | Sq(s));
        EXPECT_EQ(antidiagMask[s], Walk(0, s, -1, 1) | Walk(0, s, 1, -1) | Sq(s));
    }
}

TEST(Sliders, NamedCases) {
    EXPECT_EQ(rankAttacks(0, 0), 0xFEu);
    EXPECT_EQ(rankAttacks(Sq(1), 0), Sq(1));
    // From e4 with e2 and e7 occupied, both blockers belong to the set and the squares beyond them
    // do not.
    EXPECT_EQ(fileAttacks(Sq(12) | Sq(52), 28), Sq(12) | Sq(20) | Sq(36) | Sq(44) | Sq(52));
    EXPECT_EQ(diagAttacks(0, 0), 0x8040201008040200ULL);
    EXPECT_EQ(antidiagAttacks(0, 0), 0u);
}

TEST(Sliders, MatchARayWalkForRandomOccupancies) {
    std::mt19937_64 rng(2024);
    for (int i = 0; i < 20000; i++) {
        // Sparse, medium and dense boards.
        u64 occ = rng();
        // A single random word has about 32 squares set; two anded leave about 16 and three about
        // 8.
        if (i % 3 == 0) occ &= rng();
        if (i % 3 == 1) occ &= rng() & rng();
        for (int s = 0; s < 64; s++) {
            // Whether the slider's own square is marked occupied must not matter, so each lookup
            // runs both ways against one walk, which never looks at its starting square.
            u64 with = occ | Sq(s), without = occ & ~Sq(s);
            u64 rank = Walk(occ, s, 1, 0) | Walk(occ, s, -1, 0);
            u64 file = Walk(occ, s, 0, 1) | Walk(occ, s, 0, -1);
            u64 diag = Walk(occ, s, 1, 1) | Walk(occ, s, -1, -1);
            u64 anti = Walk(occ, s, -1, 1) | Walk(occ, s, 1, -1);
            ASSERT_EQ(rankAttacks(with, s), rank) << s << " " << occ;
            ASSERT_EQ(rankAttacks(without, s), rank) << s << " " << occ;
            ASSERT_EQ(fileAttacks(with, s), file) << s << " " << occ;
            ASSERT_EQ(fileAttacks(without, s), file) << s << " " << occ;
            ASSERT_EQ(diagAttacks(with, s), diag) << s << " " << occ;
            ASSERT_EQ(diagAttacks(without, s), diag) << s << " " << occ;
            ASSERT_EQ(antidiagAttacks(with, s), anti) << s << " " << occ;
            ASSERT_EQ(antidiagAttacks(without, s), anti) << s << " " << occ;
        }
    }
}

}  // namespace
