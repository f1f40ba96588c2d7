// The endgame tables in the search: the probe at a node with its bounds,
// and the options that turn probing off.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "search/Ajedrez.h"
#include "search/score.h"
#include "tests/search/recording_listener.h"
#include "tests/syzygy/tables_dir.h"

namespace {

// White wins in 27 plies (DTZ), whatever it plays.
const char* const kRookWin = "8/8/8/3k4/8/8/8/R3K3 w - - %d 1";
// Black to move draws with four bishop moves.
const char* const kBishopDraw = "8/8/k7/3K4/b7/8/8/1R6 b - - %d 1";
// Five pieces: the queen takes the knight with check into a won KQvKR.
const char* const kQueenTakesKnight = "r6k/8/8/8/8/8/1n6/1Q2K3 w - - 0 1";

std::string Fen(const char* form, int clock) {
    char text[128];
    snprintf(text, sizeof text, form, clock);
    return text;
}

class TablesTest : public GameFixture {
protected:
    void SetUp() override { ASSERT_EQ(partida.OpenTables(TablesDir()).largest, 4); }
};

// The probe of one node below the root, as a search reaches it one ply
// from the root, with the window it is searched with.
TEST_F(TablesTest, ANodeTakesTheTablesOutcomeAsABound) {
    const int kDepth = 2;
    const std::string rookLoss = "8/8/8/3k4/8/8/8/R3K3 b - - 0 1";
    struct Case {
        const char* name;
        std::string fen;
        int alpha, beta;
        int least, most;  // the score returned lies within
        u32 bound;        // stored with it; 0: nothing stored from the tables
    } const cases[] = {
        {"a win at beta ends the node", Fen(kRookWin, 0), 0, 1, TbWinAt(1), TbWinAt(1), kHashLower},
        {"a loss under alpha ends the node", rookLoss, 0, 1, TbLossAt(1), TbLossAt(1), kHashUpper},
        {"a loss inside the window is its score", rookLoss, -kInfiniteScore, kInfiniteScore, TbLossAt(1),
         TbLossAt(1), kHashUpper},
        {"a draw is exact", Fen(kBishopDraw, 0), -kInfiniteScore, kInfiniteScore, 0, 0, kHashExact},
        {"a win under beta: only a mate beats it", Fen(kRookWin, 0), -kInfiniteScore, kInfiniteScore,
         TbWinAt(1), kMaxScore, 0},
        {"not right after a capture or a pawn move", Fen(kRookWin, 1), -kInfiniteScore, kInfiniteScore,
         -kTbWin / 2, kTbWin / 2, 0},
    };
    for (const Case& c : cases) {
        Prepare(c.fen.c_str());
        search.BeginIteration(kDepth);
        partida.hash.NewSearch();
        search.Push(1);  // a root before it, of another key
        CVariation pv;
        const int score = search.PVS(kDepth, c.alpha, c.beta, pv, true);
        search.Pop();
        EXPECT_GE(score, c.least) << c.name;
        EXPECT_LE(score, c.most) << c.name;
        if (c.bound == 0) continue;
        EXPECT_GE(search.TbHits(), 1) << c.name;
        u32 data = 0, move = 0;
        partida.hash.Probe(search.Board().GetHash(), data, move);
        EXPECT_EQ(HashBound(data), c.bound) << c.name;
        EXPECT_EQ(HashScore(data), score) << c.name;
        EXPECT_GT(HashDepth(data), kDepth) << c.name << ": deeper than searched, as it holds at any depth";
    }
    Prepare(Fen(kRookWin, 1).c_str());
    search.Push(1);
    CVariation pv;
    search.PVS(kDepth, -kInfiniteScore, kInfiniteScore, pv, true);
    EXPECT_EQ(search.TbHits(), 0) << "no probe with the clock running";
}

// Five pieces: the root is not in the tables, but the capture reaches them.
TEST_F(TablesTest, TheSearchFindsTheWayIntoTheTables) {
    const int kDepth = 6;
    struct Case {
        const char* name;
        int probeLimit, probeDepth;
        bool tables;
    } const cases[] = {
        {"tables", kTbMaxPieces, 1, true},
        {"a probe depth no node reaches", kTbMaxPieces, kMaxTbProbeDepth, false},
        {"a limit of no pieces", 0, 1, false},
    };
    partida.tables.Close();
    Prepare(kQueenTakesKnight);
    Think(kDepth);
    ASSERT_FALSE(listener.reports.empty());
    const CSearchReport without = listener.reports.back();
    EXPECT_LT(without.score, kTbWin / 2);
    EXPECT_FALSE(without.tablesLoaded);
    ASSERT_EQ(partida.OpenTables(TablesDir()).largest, 4);
    for (const Case& c : cases) {
        partida.options.tbProbeLimit = c.probeLimit;
        partida.options.tbProbeDepth = c.probeDepth;
        Prepare(kQueenTakesKnight);
        Think(kDepth);
        ASSERT_FALSE(listener.reports.empty()) << c.name;
        const CSearchReport& r = listener.reports.back();
        EXPECT_TRUE(r.tablesLoaded) << c.name;
        if (c.tables) {
            EXPECT_GE(r.score, TbWinAt(kPathSize)) << c.name;
            EXPECT_LT(r.score, kTbWin) << c.name;
            EXPECT_GT(r.tbhits, 0) << c.name;
            EXPECT_EQ(listener.bestMoves.back(), "b1b2") << c.name;
        } else {
            // Searched exactly as without tables.
            EXPECT_EQ(r.score, without.score) << c.name;
            EXPECT_EQ(r.nodes, without.nodes) << c.name;
            EXPECT_EQ(r.tbhits, 0) << c.name;
        }
    }
}

}  // namespace
