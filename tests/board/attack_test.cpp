// The empty-board attack tables.
#include <gtest/gtest.h>

#include "board/attacks.h"
#include "board/bitboard.h"

namespace {

u64 Sq(int s) { return u64(1) << s; }

class AttackTables : public ::testing::Test {
protected:
    void SetUp() override { IniciaAtaques(); }
};

TEST_F(AttackTables, Leapers) {
    EXPECT_EQ(pieceAttacks[caballo][0], Sq(17) | Sq(10));
    EXPECT_EQ(pieceAttacks[rey][0], Sq(8) | Sq(1) | Sq(9));
    EXPECT_EQ(pieceAttacks[peon][0], 0u);
    EXPECT_EQ(pieceAttacks[7][63], 0u);
    EXPECT_EQ(pieceAttacks[peon][27], Sq(18) | Sq(20));
    EXPECT_EQ(pieceAttacks[7][27], Sq(34) | Sq(36));
    EXPECT_EQ(pieceAttacks[caballo][27], Sq(10) | Sq(12) | Sq(17) | Sq(21) | Sq(33) | Sq(37) | Sq(42) | Sq(44));
    EXPECT_EQ(pieceAttacks[rey][63], Sq(62) | Sq(54) | Sq(55));
    for (int s = 0; s < 64; s++) {
        EXPECT_EQ(pieceAttacks[ninguna][s], 0u);
        EXPECT_LE(popCount(pieceAttacks[caballo][s]), 8);
        if ((s >> 3) == 0) {
            EXPECT_EQ(pieceAttacks[peon][s], 0u);
        }
        if ((s >> 3) == 7) {
            EXPECT_EQ(pieceAttacks[7][s], 0u);
        }
    }
}

TEST_F(AttackTables, PawnRowsNeverWrap) {
    EXPECT_EQ(pieceAttacks[peon][8], Sq(1));   // a2: only b1
    EXPECT_EQ(pieceAttacks[peon][15], Sq(6));  // h2: only g1
    EXPECT_EQ(pieceAttacks[7][8], Sq(17));     // a2: only b3
    EXPECT_EQ(pieceAttacks[7][15], Sq(22));    // h2: only g3
}

TEST_F(AttackTables, SlidersAreEmptyBoardRays) {
    EXPECT_EQ(pieceAttacks[alfil][9], Sq(0) | Sq(2) | Sq(16) | Sq(18) | Sq(27) | Sq(36) | Sq(45) | Sq(54) | Sq(63));
    EXPECT_EQ(pieceAttacks[torre][0], 0x01010101010101FEULL);
    for (int s = 0; s < 64; s++) {
        EXPECT_EQ(pieceAttacks[torre][s], rankAttacks(0, s) | fileAttacks(0, s));
        EXPECT_EQ(pieceAttacks[alfil][s], diagAttacks(0, s) | antidiagAttacks(0, s));
        EXPECT_EQ(pieceAttacks[dama][s], pieceAttacks[torre][s] | pieceAttacks[alfil][s]);
    }
}

TEST_F(AttackTables, BuiltOnce) {
    u64 before = pieceAttacks[caballo][0];
    pieceAttacks[caballo][0] = 0;
    IniciaAtaques();
    EXPECT_EQ(pieceAttacks[caballo][0], 0u);
    pieceAttacks[caballo][0] = before;
}

}  // namespace
