// Every position of KQvK, KRvK and KPvK, either side to move and either
// colour the stronger, probed and held against the retrograde solver.
//
// The comparison rule: WDL equal. DTZ equal, with the format's conventions
// made explicit: a checkmated position answers -1 (the solver counts it as
// lost in 0); a position whose winner mates or zeroes at once answers 1. The
// format may store a distance halved, and a halved distance read back can be
// one more than the true one; in these endings the side that wins zeroes
// (mates, pushes or promotes) only on its own moves, so its distances are
// odd and halving loses nothing: the tables must give the exact distance.
#include <gtest/gtest.h>

#include <memory>

#include "syzygy/tablebase.h"
#include "tests/syzygy/slow/retrograde.h"
#include "tests/syzygy/tables_dir.h"

namespace {

struct CSolved {
    std::unique_ptr<CRetrograde> queen, rook, pawn;
};

const CSolved& Solved() {
    static CSolved s = [] {
        CSolved r;
        r.queen = std::make_unique<CRetrograde>(dama);
        r.rook = std::make_unique<CRetrograde>(torre);
        r.pawn = std::make_unique<CRetrograde>(peon, r.queen.get(), r.rook.get());
        return r;
    }();
    return s;
}

// mates: whether the ending has checkmates (a king and a pawn cannot mate).
void Compare(int piece, const CRetrograde& oracle, bool mates) {
    CTablebase tb;
    ASSERT_GT(tb.Open(TablesDir()).files, 0);
    int legal = 0, wins = 0, losses = 0, mated = 0, bad = 0;
    for (int i = 0; i < CRetrograde::kPositions; i++) {
        if (!oracle.Legal(i)) continue;
        legal++;
        const int wantWdl = oracle.Wdl(i);
        const int wantDtz = oracle.Mated(i) ? -1 : oracle.Dtz(i);
        wins += wantWdl > 0;
        losses += wantWdl < 0;
        mated += oracle.Mated(i);
        const CDiagrama d = Board(CRetrograde::Fen(piece, i));
        for (const CDiagrama& b : {d, ColourFlipped(d)}) {
            Wdl wdl = Wdl::draw;
            int dtz = 9999;
            const TbStatus s1 = tb.ProbeWdl(b, wdl), s2 = tb.ProbeDtz(b, dtz);
            if (s1 != TbStatus::ok || s2 != TbStatus::ok || int(wdl) != wantWdl || dtz != wantDtz) {
                if (++bad <= 10) {
                    char fen[kLargoFen];
                    ADD_FAILURE() << b.EscribeFen(fen) << ": prober " << int(wdl) << " " << dtz << ", solver "
                                  << wantWdl << " " << wantDtz;
                }
            }
        }
    }
    EXPECT_EQ(bad, 0);
    // The solver found the ending's shape: wins, losses and mates occur.
    EXPECT_GT(legal, 300000);
    EXPECT_GT(wins, 0);
    EXPECT_GT(losses, 0);
    EXPECT_EQ(mated > 0, mates);
}

TEST(Oracle, QueenEnding) { Compare(dama, *Solved().queen, true); }
TEST(Oracle, RookEnding) { Compare(torre, *Solved().rook, true); }
TEST(Oracle, PawnEnding) { Compare(peon, *Solved().pawn, false); }

// The solver itself, on positions whose values follow from the rules
// alone: mate in one, a mated king, a stalemate, a queen that can be taken,
// the rook ending's longest win (16 moves to mate).
TEST(Oracle, SolverKnowsTheBasicPositions) {
    const CRetrograde& q = *Solved().queen;
    const CRetrograde& r = *Solved().rook;
    auto at = [](int wk, int p, int bk, int side) { return CRetrograde::Index(wk, p, bk, side); };
    const int a8 = 56, b6 = 41, b7 = 49, h7 = 55, c6 = 42, c7 = 50, h1 = 7;
    EXPECT_EQ(q.Dtz(at(b6, h7, a8, 0)), 1);   // Qh7-b7 mates (or Qh8)
    EXPECT_TRUE(q.Mated(at(b6, b7, a8, 1)));  // Qb7 with the king on b6
    EXPECT_EQ(q.Wdl(at(b6, c7, a8, 1)), 0);   // stalemate
    EXPECT_EQ(q.Wdl(at(h1, b7, a8, 1)), 0);   // Kxb7
    EXPECT_EQ(q.Wdl(at(c6, h7, a8, 0)), 2);
    int longest = 0;
    for (int i = 0; i < CRetrograde::kPositions; i++)
        if (r.Legal(i)) longest = std::max(longest, r.Dtz(i));
    EXPECT_EQ(longest, 31);  // white to move: 16 moves, the last of them mate
}

}  // namespace
