// The empty-board attack tables.
#include <gtest/gtest.h>

#include "board/attacks.h"
#include "board/bitboard.h"
#include "board_util.h"

namespace {

// The one is widened to u64 before the shift because squares run up to 63; shifting a 32-bit int
// that far is undefined.
u64 Sq(int s) { return u64(1) << s; }

// The tests here read the global tables without building a board, so the fixture fills them first.
// Calling it again before each test is harmless, since a later call leaves the tables alone (see
// BuiltOnce).
class AttackTables : public ::testing::Test {
protected:
    void SetUp() override { IniciaAtaques(); }
};

// Squares count from a1 = 0 along the ranks to h8 = 63, so 27 is d4. The peon row steps down the
// board (27 to 18 and 20, c3 and e3) and row 7 steps up (27 to 34 and 36, c5 and e5), which is why
// the first is empty on the first rank and the second on the last.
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

// Plain index steps would cross the board's edge: from h2 (15), 15 - 9 = 6 is g1, but 15 - 7 = 8
// is a2. Comparing the whole set, not just the expected bit, catches such an extra square.
TEST_F(AttackTables, PawnRowsNeverWrap) {
    EXPECT_EQ(pieceAttacks[peon][8], Sq(1));   // a2: only b1
    EXPECT_EQ(pieceAttacks[peon][15], Sq(6));  // h2: only g1
    EXPECT_EQ(pieceAttacks[7][8], Sq(17));     // a2: only b3
    EXPECT_EQ(pieceAttacks[7][15], Sq(22));    // h2: only g3
}

TEST_F(AttackTables, SlidersAreEmptyBoardRays) {
    EXPECT_EQ(pieceAttacks[alfil][9], Sq(0) | Sq(2) | Sq(16) | Sq(18) | Sq(27) | Sq(36) | Sq(45) | Sq(54) | Sq(63));
    // The low byte FE is b1 to h1, and each higher byte 01 is one square of the a-file, a2 to a8.
    // The rook's own square is not in the set.
    EXPECT_EQ(pieceAttacks[torre][0], 0x01010101010101FEULL);
    for (int s = 0; s < 64; s++) {
        // The first argument is the occupancy. With 0 nothing blocks, so the ray functions must
        // give the same full rays as the tables.
        EXPECT_EQ(pieceAttacks[torre][s], rankAttacks(0, s) | fileAttacks(0, s));
        EXPECT_EQ(pieceAttacks[alfil][s], diagAttacks(0, s) | antidiagAttacks(0, s));
        EXPECT_EQ(pieceAttacks[dama][s], pieceAttacks[torre][s] | pieceAttacks[alfil][s]);
    }
}

TEST_F(AttackTables, BuiltOnce) {
    u64 before = pieceAttacks[caballo][0];
    // The zero is a marker: if the second call refilled the table it would be overwritten. The old
    // value is put back because other tests share the table, and EXPECT, unlike ASSERT, lets that
    // line run after a failure.
    pieceAttacks[caballo][0] = 0;
    IniciaAtaques();
    EXPECT_EQ(pieceAttacks[caballo][0], 0u);
    pieceAttacks[caballo][0] = before;
}

}  // namespace

namespace {

// The colour given to Atacada is the side under attack, not the attacker: e6 with blanco gives 1
// because the black pawns on d7 and f7 reach it.
TEST(Atacada, StartPosition) {
    CDiagrama d;
    for (int s = 16; s < 24; s++) EXPECT_EQ(d.Atacada(s, blanco), 0) << s;
    EXPECT_EQ(d.Atacada(Casilla("e6"), blanco), 1);
    EXPECT_EQ(d.Atacada(Casilla("e3"), negro), 1);
    EXPECT_EQ(d.Atacada(Casilla("e4"), negro), 0);
    EXPECT_EQ(d.EnJaque(), 0);
}

TEST(Atacada, RookOnAFile) {
    CDiagrama d = Tablero("4r2k/8/8/8/8/8/8/4K3 w - -");
    EXPECT_EQ(d.Atacada(Casilla("e1"), blanco), 1);
    EXPECT_EQ(d.EnJaque(), 1);
    CDiagrama b = Tablero("4r2k/8/8/8/4P3/8/8/4K3 w - -");
    EXPECT_EQ(b.Atacada(Casilla("e1"), blanco), 0);
    // A piece of the attacked side blocks the line like any other; one on the square makes no difference.
    EXPECT_EQ(b.Atacada(Casilla("e4"), blanco), 1);
    EXPECT_EQ(b.Atacada(Casilla("e3"), blanco), 0);
}

TEST(Atacada, EveryKindOfAttacker) {
    CDiagrama d = Tablero("7k/8/8/3q4/8/1n6/6p1/K7 w - -");
    EXPECT_EQ(d.Atacada(Casilla("a1"), blanco), 1);  // the knight on b3
    EXPECT_EQ(d.Atacada(Casilla("f1"), blanco), 1);  // the pawn on g2
    // The pawn on g2 gives this attack. It also cuts the queen's line d5-e4-f3-g2, so the queen
    // does not reach h1.
    EXPECT_EQ(d.Atacada(Casilla("h1"), blanco), 1);
    EXPECT_EQ(d.Atacada(Casilla("f3"), blanco), 1);  // the queen down the long diagonal
    EXPECT_EQ(d.Atacada(Casilla("d1"), blanco), 1);  // and down the d-file
    EXPECT_EQ(d.Atacada(Casilla("a8"), blanco), 1);  // and along the diagonal a8-h1
    EXPECT_EQ(d.Atacada(Casilla("g7"), blanco), 1);  // the king on h8
    EXPECT_EQ(d.Atacada(Casilla("f7"), blanco), 1);
    EXPECT_EQ(d.Atacada(Casilla("e8"), blanco), 0);
    EXPECT_EQ(d.Atacada(Casilla("b2"), negro), 1);   // the white king
    EXPECT_EQ(d.Atacada(Casilla("c3"), negro), 0);
}

TEST(Atacada, PawnsAttackForwardOnly) {
    CDiagrama d = Tablero("4k3/8/8/3p4/3P4/8/8/4K3 w - -");
    EXPECT_EQ(d.Atacada(Casilla("c4"), blanco), 1);  // black pawn d5
    EXPECT_EQ(d.Atacada(Casilla("e4"), blanco), 1);
    EXPECT_EQ(d.Atacada(Casilla("c6"), blanco), 0);
    EXPECT_EQ(d.Atacada(Casilla("c5"), negro), 1);  // white pawn d4
    EXPECT_EQ(d.Atacada(Casilla("c3"), negro), 0);
    CDiagrama a = Tablero("4k3/8/8/p7/7P/8/8/4K3 w - -");  // edge pawns do not wrap
    EXPECT_EQ(a.Atacada(Casilla("h4"), blanco), 0);
    EXPECT_EQ(a.Atacada(Casilla("b4"), blanco), 1);
    EXPECT_EQ(a.Atacada(Casilla("a5"), negro), 0);
    EXPECT_EQ(a.Atacada(Casilla("g5"), negro), 1);
}

TEST(EnJaque, FoolsMate) {
    CDiagrama d;
    // Jugada reads the piece and the capture from the board, so each word has to be built after
    // the move before it was made. Moving the f-pawn opens h4-g3-f2-e1 for the queen.
    for (const char* m : {"f2f3", "e7e5", "g2g4", "d8h4"}) d.Mueve(Jugada(d, m));
    EXPECT_EQ(d.EnJaque(), 1);
}

// Each refused move is tried again at the end on a board without the enemy pawn or rook, where it
// is legal. The 0 therefore comes from the attack or the pin and not from how the move word was
// built.
TEST(EsLegal, KingMovesAndPins) {
    CDiagrama d = Tablero("4k3/8/8/8/3p4/8/4K3/8 w - -");
    EXPECT_EQ(d.EsLegal(int(Jugada(d, "e2e3"))), 0);  // onto the pawn's attack
    EXPECT_EQ(d.EsLegal(int(Jugada(d, "e2d2"))), 1);
    CDiagrama p = Tablero("4k3/4r3/8/8/8/8/4N3/4K3 w - -");
    const CDiagrama antes = p;
    EXPECT_EQ(p.EsLegal(int(Jugada(p, "e2c3"))), 0);  // the knight is pinned
    EXPECT_TRUE(MismaPosicion(p, antes));
    CDiagrama q = Tablero("4k3/8/8/8/8/8/4N3/4K3 w - -");
    EXPECT_EQ(q.EsLegal(int(Jugada(q, "e2c3"))), 1);
    CDiagrama r = Tablero("4k3/8/8/8/8/8/4K3/8 w - -");
    EXPECT_EQ(r.EsLegal(int(Jugada(r, "e2e3"))), 1);
}

TEST(EsLegal, LeavesTheBoardAsItWas) {
    CDiagrama d = Tablero("r3k2r/8/8/3pP3/8/8/8/R3K2R w KQkq d6");
    // The key is worked out before the copy is taken, so that computing it later cannot show up as
    // a difference.
    d.Clave();
    const CDiagrama antes = d;
    // These moves touch the most state: en passant, the king two files to either side, a rook
    // taking a rook corner to corner, and a plain king move. The answer of EsLegal is ignored, as
    // only the board afterwards matters.
    for (const char* m : {"e5d6", "e1g1", "e1c1", "a1a8", "h1h8", "e1d1"}) {
        d.EsLegal(int(Jugada(d, m)));
        EXPECT_TRUE(MismaPosicion(d, antes)) << m;
    }
}

TEST(IniciaAtaques, ASecondBoardDoesNotRebuild) {
    CDiagrama a;
    // The first board already exists here, so any filling of the tables its constructor does is
    // over before the entry is zeroed; a rebuild by the second board would overwrite the zero.
    const u64 before = pieceAttacks[rey][0];
    pieceAttacks[rey][0] = 0;
    CDiagrama b;
    EXPECT_EQ(pieceAttacks[rey][0], 0u);
    pieceAttacks[rey][0] = before;
}

}  // namespace
