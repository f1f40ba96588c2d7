// The 4-piece tables against the rules of the game, on random positions:
// a position's outcome is the best of its moves' outcomes, and its
// distance is one more than that of its best move's position.
//
// The rules as checked, for a position p whose side to move has outcome w
// and distance z (the children's from their side to move):
// - w and z agree: a win has 1 <= z <= 100, a loss -100 <= z <= -1, a draw
//   z = 0 (none of these endings reaches the fifty-move rule's cursed wins
//   and blessed losses);
// - the sign of w is the best of the negated signs of the children (a
//   position without moves is lost when in check, else drawn); where a
//   child's table is not in the repository (a pawn promoting to a knight:
//   KRvKN is left out to keep the copied tables small), w is at least the
//   best of the known ones;
// - a win's z is 1 when a move zeroes (a capture or pawn move) into a lost
//   position or mates, else 1 + the smallest |z| of the lost children; a
//   loss's z is minus the longest of 1 (a zeroing move) and 1 + z of the
//   won children. The tables may store distances halved, so that what they
//   give can be one ply more than the true distance (never where that
//   would change the outcome): |z - expected| <= 1, and the check counts
//   how often the two differ, which must stay rare.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "syzygy/tablebase.h"
#include "tests/syzygy/random_positions.h"
#include "tests/syzygy/tables_dir.h"

namespace {

int Sign(int v) { return (v > 0) - (v < 0); }

bool Zeroing(u32 m) { return CJugada(m).desglose.captura != ninguna || CJugada(m).desglose.pieza == peon; }

TEST(Consistency, FourPieceTablesFollowTheRules) {
    CTablebase tb;
    ASSERT_GT(tb.Open(TablesDir()).files, 0);
    // Each way a table folds its index: the two kings alone (KBBvK, whose
    // bishops are alike), three unique pieces, pawns (KRvKP), and the
    // symmetric endings that store one side (KRvKR, KNvKN).
    const char* endings[] = {"KBBvK", "KRvKP", "KQvKR", "KRvKB", "KRvKR", "KNvKN"};
    const int kPerEnding = 600;
    int positions = 0, rounded = 0, unknownChildren = 0, bad = 0;
    int outcomes[5] = {};
    for (const char* ending : endings) {
        std::vector<CDiagrama> boards = RandomPositions(ending, kPerEnding, 7);
        for (CDiagrama& d : boards) {
            Wdl w;
            int z;
            ASSERT_EQ(tb.ProbeWdl(d, w), TbStatus::ok);
            ASSERT_EQ(tb.ProbeDtz(d, z), TbStatus::ok);
            positions++;
            outcomes[int(w) + 2]++;
            char fen[kLargoFen];
            d.EscribeFen(fen);
            const int wv = int(w);
            const bool agree = (wv == 2 && z >= 1 && z <= 100) || (wv == -2 && z <= -1 && z >= -100) ||
                               (wv == 0 && z == 0);
            EXPECT_TRUE(agree) << fen << ": wdl " << wv << " dtz " << z;

            int bestSign = -2, winBest = 1000, lossLongest = 0;
            bool allKnown = true;
            const std::vector<u32> moves = TestLegalMoves(d);
            for (u32 m : moves) {
                const CEstadoPrevio before = d.Estado();
                d.Mueve(m);
                Wdl cw;
                int cz = 0;
                const TbStatus s = tb.ProbeWdl(d, cw);
                const bool mate = d.EnJaque() && TestLegalMoves(d).empty();
                if (s == TbStatus::ok) {
                    ASSERT_EQ(tb.ProbeDtz(d, cz), TbStatus::ok) << fen;
                }
                d.DesMueve(m, before);
                if (s != TbStatus::ok) {
                    ASSERT_EQ(s, TbStatus::missing) << fen;
                    allKnown = false;
                    unknownChildren++;
                    continue;
                }
                bestSign = std::max(bestSign, -Sign(int(cw)));
                if (int(cw) < 0) winBest = std::min(winBest, Zeroing(m) || mate ? 1 : 1 - cz);
                if (int(cw) > 0) lossLongest = std::max(lossLongest, Zeroing(m) ? 1 : 1 + cz);
            }
            if (moves.empty()) bestSign = d.EnJaque() ? -1 : 0;
            if (allKnown)
                EXPECT_EQ(Sign(wv), bestSign) << fen;
            else
                EXPECT_GE(Sign(wv), bestSign) << fen;
            if (!allKnown || moves.empty()) continue;
            const int expected = wv > 0 ? winBest : wv < 0 ? -lossLongest : 0;
            if (z != expected) rounded++;
            if (std::abs(z - expected) > 1 && ++bad <= 10)
                ADD_FAILURE() << fen << ": dtz " << z << ", its moves give " << expected;
        }
    }
    // The sample reaches wins, draws and losses.
    EXPECT_GT(outcomes[4], 0);
    EXPECT_GT(outcomes[2], 0);
    EXPECT_GT(outcomes[0], 0);
    EXPECT_EQ(bad, 0);
    // Rounding is the exception; a broken distance would differ everywhere.
    EXPECT_LT(rounded * 20, positions) << rounded << " of " << positions;
    EXPECT_LT(unknownChildren, positions) << "too few positions fully checked";
    printf("%d positions, %d distances one ply off their moves', %d children without a table\n", positions, rounded,
           unknownChildren);
}

}  // namespace
