// The generated piece-square tables: check values, the black mirror, and the
// board's running sums over them.
#include <gtest/gtest.h>

#include <vector>

#include "board/Diagrama.h"
#include "eval/tablas.h"

namespace {

// Checks the positional tables that IniciaTablas fills before each test. White's rows are held
// against literal values and a formula, black's against white's, and at the end a board's
// pstApertura and pstFinal against the tables. A row is colour * 7 + kind, and squares count from
// a1 = 0 along each rank.
class Tablas : public ::testing::Test {
protected:
    void SetUp() override { IniciaTablas(); }
    static int W(int phase, int kind, int sq) { return tablaPosicional[phase][blanco * 7 + kind][sq]; }
    // v runs from file a to h and must hold eight values, since v[f] is not bounds-checked.
    static void ExpectRank(int phase, int kind, int rank, const std::vector<int>& v) {
        for (int f = 0; f < 8; f++) EXPECT_EQ(W(phase, kind, rank * 8 + f), v[f]) << "kind " << kind << " file " << f;
    }
};

TEST_F(Tablas, CheckValues) {
    ExpectRank(0, rey, 0, {24, 18, 12, 6, 6, 12, 18, 24});
    ExpectRank(0, rey, 7, {-32, -38, -44, -50, -50, -44, -38, -32});
    ExpectRank(0, peon, 2, {-19, -13, -7, -5, -5, -7, -13, -19});
    ExpectRank(0, peon, 3, {-18, -12, -6, 1, 1, -6, -12, -18});
    ExpectRank(0, alfil, 0, {13, -3, -4, 3, 3, -4, -3, 13});
    ExpectRank(0, alfil, 7, {27, 11, 10, 17, 17, 10, 11, 27});
    ExpectRank(1, rey, 0, {-15, -11, -7, -3, -3, -7, -11, -15});
    const int perfilFila[8] = {-3, -1, 1, 3, 3, 1, -1, -3};
    // Only the rank matters: a profile symmetrical about the middle plus one point per rank, so
    // the sixth rank gives 18 + 1 + 5 = 24.
    for (int sq = 0; sq < 64; sq++) EXPECT_EQ(W(1, torre, sq), 18 + perfilFila[sq >> 3] + (sq >> 3));
    EXPECT_EQ(W(1, torre, 0), 15);
    EXPECT_EQ(W(1, torre, 3 * 8), 24);
    EXPECT_EQ(W(1, torre, 4 * 8), 25);
    EXPECT_EQ(W(1, torre, 7 * 8), 22);
    EXPECT_EQ(W(0, alfil, 27), 16);  // bishop on d4
}

TEST_F(Tablas, BlackIsTheNegatedMirror) {
    // sq ^ 56 flips the rank and keeps the file: white's king on e1 (4) has 6 in phase 0, so
    // black's on e8 (60) must have -6.
    for (int p = 0; p < 2; p++)
        for (int k = peon; k <= rey; k++)
            for (int sq = 0; sq < 64; sq++)
                EXPECT_EQ(tablaPosicional[p][negro * 7 + k][sq ^ 56], -tablaPosicional[p][blanco * 7 + k][sq]);
}

TEST_F(Tablas, RowsZeroAndSevenStayEmpty) {
    for (int p = 0; p < 2; p++)
        for (int sq = 0; sq < 64; sq++) {
            // Rows 0 and 7 are kind 0 of either colour, which stands for no piece.
            EXPECT_EQ(tablaPosicional[p][0][sq], 0);
            EXPECT_EQ(tablaPosicional[p][7][sq], 0);
        }
}

TEST_F(Tablas, ValuesStayWithinTheirRange) {
    for (int p = 0; p < 2; p++)
        for (int row = 0; row < 14; row++)
            for (int sq = 0; sq < 64; sq++) {
                EXPECT_LE(tablaPosicional[p][row][sq], 56);
                EXPECT_GE(tablaPosicional[p][row][sq], -56);
            }
}

// The mirror makes a symmetrical position sum to zero, and a board read after
// the filling sums the table's values.
TEST_F(Tablas, TheBoardSumsTheTables) {
    CDiagrama inicial;
    inicial.PosicionInicial();
    EXPECT_EQ(inicial.pstApertura, 0);
    EXPECT_EQ(inicial.pstFinal, 0);
    CDiagrama d;
    ASSERT_EQ(d.LeeFen("4k3/8/8/8/8/8/8/4K3 w - -"), 1);
    EXPECT_EQ(d.pstApertura, 0);
    EXPECT_EQ(d.pstFinal, 0);
    // The kings on e1 and e8 cancel out, which leaves the bishop's value alone.
    ASSERT_EQ(d.LeeFen("4k3/8/8/8/3B4/8/8/4K3 w - -"), 1);
    EXPECT_EQ(d.pstApertura, 16);  // the white bishop on d4
    EXPECT_EQ(d.pstFinal, W(1, alfil, 27));
}

}  // namespace
