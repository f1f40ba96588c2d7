// The endgame tables in the search: the root's moves ranked and narrowed,
// the probe at a node with its bounds, the options that turn probing off,
// and whole endings played out against the tables' best defence or attack.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "search/Ajedrez.h"
#include "search/score.h"
#include "search/tbroot.h"
#include "tests/search/recording_listener.h"
#include "tests/syzygy/tables_dir.h"
#include "tests/syzygy/temp_folder.h"

namespace {

// White wins in 27 plies (DTZ): a1a5 and e1e2 reach DTZ 26, eleven moves 28,
// a1b1 and a1c1 30; every move wins.
const char* const kRookWin = "8/8/8/3k4/8/8/8/R3K3 w - - %d 1";
const std::vector<std::string> kRookFastest = {"a1a5", "e1e2"};
// Black to move draws with four bishop moves; a6a5 loses in 7 plies (DTZ),
// a6a7 in 3, the other bishop moves at once.
const char* const kBishopDraw = "8/8/k7/3K4/b7/8/8/1R6 b - - %d 1";
const std::vector<std::string> kBishopDraws = {"a4b5", "a4c2", "a4d7", "a4e8"};
// Five pieces: the queen takes the knight with check into a won KQvKR.
const char* const kQueenTakesKnight = "r6k/8/8/8/8/8/1n6/1Q2K3 w - - 0 1";

std::string Fen(const char* form, int clock) {
    char text[128];
    snprintf(text, sizeof text, form, clock);
    return text;
}

std::vector<std::string> Kept(const CTbRoot& root) {
    std::vector<std::string> out;
    for (int i = 0; i < root.n; i++) out.push_back(MoveText(root.moves[i]));
    std::sort(out.begin(), out.end());
    return out;
}

CTbMove TbMove(Wdl wdl, int dtz, bool zeroing = false, bool mate = false) {
    return CTbMove{0, wdl, dtz, true, zeroing, mate};
}

TEST(RootRanking, OneMoveByItsDistanceAndTheClock) {
    struct Case {
        const char* name;
        CTbMove move;
        int clock;
        Wdl outcome;
    } const cases[] = {
        {"a win that zeroes within the rule", TbMove(Wdl::win, 26), 72, Wdl::win},
        {"the same a ply too late", TbMove(Wdl::win, 26), 73, Wdl::cursedWin},
        {"a mate on the rule's last ply", TbMove(Wdl::loss, -1, false, true), 99, Wdl::win},
        {"a capture that wins on the last ply", TbMove(Wdl::win, 40, true), 99, Wdl::win},
        {"a zeroing move into a cursed win", TbMove(Wdl::cursedWin, 120, true), 0, Wdl::cursedWin},
        {"a cursed win", TbMove(Wdl::cursedWin, 110), 0, Wdl::cursedWin},
        {"a draw", TbMove(Wdl::draw, 0), 50, Wdl::draw},
        {"a loss far from the rule", TbMove(Wdl::loss, -30), 0, Wdl::loss},
        {"a loss the rule comes near but does not save", TbMove(Wdl::loss, -30), 60, Wdl::loss},
        {"a loss the rule saves", TbMove(Wdl::loss, -45), 60, Wdl::blessedLoss},
        {"a blessed loss", TbMove(Wdl::blessedLoss, -110), 0, Wdl::blessedLoss},
        {"a zeroing move into a loss", TbMove(Wdl::loss, -5, true), 98, Wdl::loss},
    };
    for (const Case& c : cases) EXPECT_EQ(TbRankOutcome(TbRank(c.move, c.clock)), c.outcome) << c.name;

    // Wins within the rule rank alike; beyond it the nearer ranks higher.
    EXPECT_EQ(TbRank(TbMove(Wdl::win, 10), 0), TbRank(TbMove(Wdl::win, 60), 0));
    EXPECT_GT(TbRank(TbMove(Wdl::win, 30), 80), TbRank(TbMove(Wdl::win, 40), 80));
    EXPECT_GT(TbRank(TbMove(Wdl::win, 30), 80), TbRank(TbMove(Wdl::draw, 0), 80));
    // Losses rank alike far from the rule, and near it the longer higher.
    EXPECT_EQ(TbRank(TbMove(Wdl::loss, -5), 0), TbRank(TbMove(Wdl::loss, -40), 0));
    EXPECT_GT(TbRank(TbMove(Wdl::loss, -30), 60), TbRank(TbMove(Wdl::loss, -5), 60));
    EXPECT_LT(TbRank(TbMove(Wdl::blessedLoss, -110), 0), TbRank(TbMove(Wdl::draw, 0), 0));
}

class TablesTest : public GameFixture {
protected:
    void SetUp() override { ASSERT_EQ(partida.OpenTables(TablesDir()).largest, 4); }

    CTbRoot Rank(const std::string& fen, int clock, bool rule50 = true, std::vector<u32> listed = {}) {
        const CDiagrama d = Board(fen);
        return RankRootMoves(partida.tables, d, clock, rule50, kTbMaxPieces, listed.data(), int(listed.size()));
    }
    u32 Move(const std::string& fen, const char* text) {
        Prepare(fen.c_str());
        CTbMoveList list;
        EXPECT_EQ(partida.tables.ProbeMoves(search.Board(), list), TbStatus::ok);
        for (int i = 0; i < list.n; i++)
            if (MoveText(list.moves[i].move) == text) return list.moves[i].move;
        ADD_FAILURE() << text << " is no move of " << fen;
        return 0;
    }
};

TEST_F(TablesTest, RootKeepsTheMovesOfTheBestOutcome) {
    const std::string rook = Fen(kRookWin, 0), bishop = Fen(kBishopDraw, 0);
    const u32 a6a5 = Move(bishop, "a6a5"), a6a7 = Move(bishop, "a6a7"), a4b5 = Move(bishop, "a4b5");
    struct Case {
        const char* name;
        std::string fen;
        int clock;
        bool rule50;
        std::vector<u32> listed;
        size_t kept;  // how many moves, when the list below is empty
        std::vector<std::string> moves;
        int score;
    } const cases[] = {
        {"every move wins", rook, 0, true, {}, 15, {}, TbWinAt(1)},
        {"two plies left for the slower ones", rook, 70, true, {}, 13, {}, TbWinAt(1)},
        {"only the fastest stay within the rule", rook, 72, true, {}, 0, kRookFastest, TbWinAt(1)},
        {"no win left: the nearest cursed ones", rook, 73, true, {}, 0, kRookFastest, kTbCursedWin},
        {"without the rule the clock does not count", rook, 73, false, {}, 15, {}, TbWinAt(1)},
        {"a draw is never given away", bishop, 0, true, {}, 0, kBishopDraws, 0},
        {"among the searchmoves", bishop, 0, true, {a6a5, a4b5}, 0, {"a4b5"}, 0},
        {"two losses far from the rule rank alike", bishop, 0, true, {a6a5, a6a7}, 0, {"a6a5", "a6a7"},
         TbLossAt(1)},
        {"near the rule the longer loss", bishop, 90, true, {a6a5, a6a7}, 0, {"a6a5"}, TbLossAt(1)},
        {"a loss the rule saves", bishop, 95, true, {a6a5, a6a7}, 0, {"a6a5"}, -kTbCursedWin},
        {"without the rule a loss is a loss", bishop, 95, false, {a6a5, a6a7}, 0, {"a6a5", "a6a7"},
         TbLossAt(1)},
    };
    for (const Case& c : cases) {
        const CTbRoot root = Rank(c.fen, c.clock, c.rule50, c.listed);
        ASSERT_TRUE(root.active) << c.name;
        if (c.moves.empty())
            EXPECT_EQ(size_t(root.n), c.kept) << c.name;
        else
            EXPECT_EQ(Kept(root), c.moves) << c.name;
        EXPECT_EQ(root.score, c.score) << c.name;
        EXPECT_GT(root.probes, 0) << c.name;
    }
}

TEST_F(TablesTest, RootNotInTheTables) {
    EXPECT_FALSE(Rank(kQueenTakesKnight, 0).active) << "five pieces";
    EXPECT_FALSE(Rank("4k3/8/8/8/8/8/8/4K2R w K - 0 1", 0).active) << "a castling right";
    const CDiagrama rook = Board(Fen(kRookWin, 0));
    EXPECT_FALSE(RankRootMoves(partida.tables, rook, 0, true, 2, nullptr, 0).active) << "over the limit";
    // A set without the ending.
    CTempFolder folder;
    folder.Link(TablesDir() + "/KQvK.rtbw", "KQvK.rtbw");
    CTablebase queens;
    ASSERT_EQ(queens.Open(folder.Path()).files, 1);
    EXPECT_FALSE(RankRootMoves(queens, rook, 0, true, kTbMaxPieces, nullptr, 0).active) << "a table missing";
    // Its WDL file alone: the root is ranked by outcome.
    folder.Link(TablesDir() + "/KRvK.rtbw", "KRvK.rtbw");
    ASSERT_EQ(queens.Open(folder.Path()).files, 2);
    const CTbRoot byOutcome = RankRootMoves(queens, rook, 73, true, kTbMaxPieces, nullptr, 0);
    ASSERT_TRUE(byOutcome.active);
    EXPECT_EQ(byOutcome.n, 15) << "without distances every win is kept";
    EXPECT_EQ(byOutcome.score, TbWinAt(1));
}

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
        partida.hash.Probe(search.Board().Clave(), data, move);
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

// The tables' choice for the side they play: the move that keeps its best
// outcome, and among those the one that leaves the engine the most moves
// that would spoil it (attacking), or the longest distance (defending).
std::string TablesMove(const CTablebase& tables, const CDiagrama& board) {
    CTbMoveList list;
    EXPECT_EQ(tables.ProbeMoves(board, list), TbStatus::ok);
    int best = -1;
    long bestKey = 0;
    for (int i = 0; i < list.n; i++) {
        const CTbMove& m = list.moves[i];
        long key = long(int(m.wdl)) * 100000 + (m.dtz < 0 ? -m.dtz : 0);
        if (m.wdl == Wdl::draw) {
            CDiagrama after = board;
            after.Mueve(int(m.move));
            CTbMoveList replies;
            EXPECT_EQ(tables.ProbeMoves(after, replies), TbStatus::ok);
            for (int j = 0; j < replies.n; j++) key += replies.moves[j].wdl == Wdl::loss;
        }
        if (best < 0 || key > bestKey) best = i, bestKey = key;
    }
    return best < 0 ? "" : MoveText(list.moves[best].move);
}

// 27 plies to mate and the clock at 72: only a perfect conversion mates
// before the fifty-move rule draws.
TEST_F(TablesTest, AWonEndingIsConvertedWithinTheRule) {
    Prepare(Fen(kRookWin, 72).c_str());
    for (int ply = 0;; ply++) {
        ASSERT_LT(partida.gameBoard.Reloj50(), kFiftyMovePlies) << "drawn by the rule after " << ply << " plies";
        Think(6);
        ASSERT_EQ(listener.bestMoves.size(), 1u);
        ASSERT_FALSE(listener.reports.empty());
        const int score = listener.reports.back().score;
        EXPECT_TRUE(score == TbWinAt(1) || IsMateScore(score)) << score;
        ASSERT_EQ(partida.PlayMoveText(listener.bestMoves[0].c_str()), 0);
        const std::string reply = TablesMove(partida.tables, partida.gameBoard);
        if (reply.empty()) break;
        ASSERT_EQ(partida.PlayMoveText(reply.c_str()), 0);
    }
    EXPECT_TRUE(partida.gameBoard.EnJaque()) << "mate, not stalemate";
    EXPECT_LE(partida.gameBoard.Reloj50(), kFiftyMovePlies);
}

// The defender keeps the draw against the tables' trickiest attack, with
// one search thread and with several.
TEST_F(TablesTest, ADrawnEndingIsNeverLost) {
    const int kMoves = 12;
    for (int threads : {1, 4}) {
        partida.SetThreads(threads);
        Prepare(Fen(kBishopDraw, 0).c_str());
        for (int move = 0; move < kMoves; move++) {
            Think(6);
            ASSERT_EQ(listener.bestMoves.size(), 1u);
            ASSERT_EQ(partida.PlayMoveText(listener.bestMoves[0].c_str()), 0);
            Wdl wdl;
            ASSERT_EQ(partida.tables.ProbeWdl(partida.gameBoard, wdl), TbStatus::ok);
            ASSERT_EQ(wdl, Wdl::draw) << threads << " threads, move " << move << ": " << listener.bestMoves[0];
            const std::string reply = TablesMove(partida.tables, partida.gameBoard);
            ASSERT_FALSE(reply.empty());
            ASSERT_EQ(partida.PlayMoveText(reply.c_str()), 0);
        }
    }
}

}  // namespace
