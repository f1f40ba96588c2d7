// The table of squares strictly between two squares.
#include <gtest/gtest.h>

#include "board/bitboard.h"
#include "board/entre.h"

namespace {

u64 Casillas(std::initializer_list<int> l) {
    u64 b = 0;
    for (int s : l) b |= u64(1) << s;
    return b;
}

TEST(Entre, LinesAndNonLines) {
    EXPECT_EQ(entre[0][63], Casillas({9, 18, 27, 36, 45, 54}));  // a1-h8
    EXPECT_EQ(entre[7][56], Casillas({14, 21, 28, 35, 42, 49}));  // h1-a8
    EXPECT_EQ(entre[27][51], Casillas({35, 43}));                // d4-d7
    EXPECT_EQ(entre[27][24], Casillas({26, 25}));                // d4-a4
    EXPECT_EQ(entre[27][28], 0u);                                // neighbours
    EXPECT_EQ(entre[27][27], 0u);
    EXPECT_EQ(entre[0][17], 0u);   // a1-b3, a knight's jump
    EXPECT_EQ(entre[7][8], 0u);    // h1-a2: not a diagonal across the edge
    EXPECT_EQ(entre[15][16], 0u);  // h2-a3
    for (int a = 0; a < 64; a++)
        for (int b = 0; b < 64; b++) ASSERT_EQ(entre[a][b], entre[b][a]) << a << " " << b;
}

// The same squares as the slider lookups give: from each end, with the other
// end as the only blocker, the two attack sets meet exactly between them.
TEST(Entre, AgreesWithTheSliderLookups) {
    for (int a = 0; a < 64; a++)
        for (int b = 0; b < 64; b++) {
            if (a == b) continue;
            const u64 ma = squareMask[a], mb = squareMask[b];
            u64 esperado = 0;
            if ((a >> 3) == (b >> 3))
                esperado = rankAttacks(mb, a) & rankAttacks(ma, b);
            else if ((a & 7) == (b & 7))
                esperado = fileAttacks(mb, a) & fileAttacks(ma, b);
            else if (diagonalMask[a] & mb)
                esperado = diagAttacks(mb, a) & diagAttacks(ma, b);
            else if (antidiagMask[a] & mb)
                esperado = antidiagAttacks(mb, a) & antidiagAttacks(ma, b);
            ASSERT_EQ(entre[a][b], esperado) << a << " " << b;
        }
}

}  // namespace
