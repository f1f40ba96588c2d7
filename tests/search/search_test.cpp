// The node search, iterative deepening and its reports.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "eval/evaluacion.h"
#include "movegen/jugadas.h"
#include "search/Ajedrez.h"
#include "search/score.h"
#include "tests/board/texto.h"
#include "tests/search/recording_listener.h"

namespace {

const char* const kBackRankMate = "6k1/5ppp/8/8/8/8/5PPP/3R2K1 w - - 0 1";  // d1d8 mates
const char* const kMatedNext = "k7/8/1K6/8/8/8/8/7R b - - 0 1";          // a8b8, then h1h8 mates
const char* const kFoolsMate = "rnb1kbnr/pppp1ppp/8/4p3/6Pq/5P2/PPPPP2P/RNBQKBNR w KQkq - 1 3";
const char* const kStalemate = "7k/5Q2/6K1/8/8/8/8/8 b - - 0 1";

class SearchTest : public GameFixture {
protected:
    // One root search of the given depth on the prepared position, as an
    // iteration of the main search runs it, with nothing reported.
    int RootSearch(int depth, CVariation& pv, int alpha = -kInfiniteScore, int beta = kInfiniteScore) {
        search.Begin();
        search.BeginIteration(depth);
        partida.SetListener(nullptr);
        partida.hash.NewSearch();
        pv.Clear();
        int score = search.PVS(depth, alpha, beta, pv, false);
        partida.SetListener(&listener);
        return score;
    }
};

// Coordinate text of one move: e2e4, e7e8q.
bool IsMoveText(const std::string& t) {
    if (t.size() != 4 && t.size() != 5) return false;
    if (t[0] < 'a' || t[0] > 'h' || t[1] < '1' || t[1] > '8' || t[2] < 'a' || t[2] > 'h' || t[3] < '1' || t[3] > '8')
        return false;
    return t.size() == 4 || std::string("nbrq").find(t[4]) != std::string::npos;
}

// Moves, each followed by one space.
bool IsPvText(const std::string& pv) {
    if (pv.empty() || pv.back() != ' ') return false;
    for (size_t at = 0; at < pv.size();) {
        size_t space = pv.find(' ', at);
        if (!IsMoveText(pv.substr(at, space - at))) return false;
        at = space + 1;
    }
    return true;
}

// A variation as a report carries it: moves separated by single spaces.
bool IsVariation(const std::string& pv) { return IsPvText(pv + " "); }

TEST_F(SearchTest, CheckmateAndStalemate) {
    CVariation pv;
    Prepare(kFoolsMate);
    EXPECT_EQ(RootSearch(3, pv), 1 - 30000);
    EXPECT_EQ(pv.length, 0);
    u32 data = 0, move = 0;
    partida.hash.Probe(search.Board().Clave(), data, move);
    EXPECT_NE(data, 0u) << "a mate score is stored";

    Prepare(kStalemate);
    EXPECT_EQ(RootSearch(3, pv), 0);
    EXPECT_EQ(pv.length, 0);
    // The entry the search reserved carries no generation, so finding it again
    // voids it; a stored result would come back as stored.
    data = 1;
    partida.hash.Probe(search.Board().Clave(), data, move);
    EXPECT_EQ(data, kHashVoided) << "a stalemate is not stored";

    // Without a legal move the answer is the null move, told once, at depth
    // 0, with its score and no variation, however deep the search went: to
    // a fixed depth past the first reported one, or on until stopped.
    for (const char* fen : {kFoolsMate, kStalemate}) {
        for (bool infinite : {false, true}) {
            Prepare(fen);
            partida.options.multiPV = infinite ? 3 : 1;
            limits.infinite = infinite;
            if (infinite) {
                ASSERT_TRUE(partida.StartThinking(limits));
                // Long enough for every iteration (a node each) to have run.
                std::this_thread::sleep_for(std::chrono::milliseconds(30));
                partida.Stop();
                partida.WaitThinking();
            } else {
                Think(kFirstReportedIteration + 2);
            }
            ASSERT_EQ(listener.reports.size(), 1u) << fen;
            EXPECT_EQ(listener.reports[0].depth, 0) << fen;
            EXPECT_EQ(listener.reports[0].multipv, 0) << fen;
            EXPECT_EQ(listener.reports[0].score, fen == kFoolsMate ? 1 - 30000 : 0) << fen;
            EXPECT_EQ(listener.pvs[0], "") << fen;
            EXPECT_EQ(listener.bestMoves, std::vector<std::string>({"0000"})) << fen;
        }
    }
}

TEST_F(SearchTest, MateInOneAndBeingMated) {
    Prepare(kBackRankMate);
    Think(5);
    ASSERT_GE(listener.reports.size(), 2u);
    EXPECT_EQ(listener.bestMoves, std::vector<std::string>({"d1d8"}));
    for (const CSearchReport& r : listener.reports) EXPECT_EQ(r.depth, 5);
    // The final report of the iteration.
    EXPECT_EQ(listener.reports.back().score, MateAt(2));  // the mated position is the second on the path
    EXPECT_EQ(MateMoves(listener.reports.back().score), 1);
    EXPECT_EQ(listener.pvs.back(), "d1d8");

    Prepare(kMatedNext);
    Think(6);
    ASSERT_GE(listener.reports.size(), 3u);
    EXPECT_EQ(listener.reports.front().depth, 5);
    EXPECT_EQ(listener.reports.back().depth, 6);
    EXPECT_EQ(listener.bestMoves, std::vector<std::string>({"a8b8"}));
    EXPECT_EQ(listener.pvs.back(), "a8b8 h1h8");
    EXPECT_TRUE(IsMateScore(listener.reports.back().score));
    EXPECT_EQ(MateMoves(listener.reports.back().score), -1);
}

// The first iterations are too fast to report each; a search that answers
// from one of them reports that result alone, just before its answer. From
// the fifth on every iteration is reported, and nothing more comes before
// the answer.
TEST_F(SearchTest, EarlyIterationsReportOnlyTheResultTheyAnswerWith) {
    for (int depth = 1; depth <= 4; depth++) {
        Prepare(kFenInicial);
        Think(depth);
        ASSERT_EQ(listener.reports.size(), 1u) << depth;
        EXPECT_EQ(listener.reports[0].depth, depth);
        ASSERT_EQ(listener.bestMoves.size(), 1u);
        EXPECT_TRUE(IsVariation(listener.pvs[0])) << listener.pvs[0];
        EXPECT_EQ(listener.pvs[0].substr(0, listener.pvs[0].find(' ')), listener.bestMoves[0]);
    }
    Prepare(kFenInicial);
    Think(5);
    std::vector<CSearchReport> atFive = listener.reports;
    Prepare(kFenInicial);
    Think(6);
    ASSERT_FALSE(atFive.empty());
    // The depth-5 search prints what the depth-6 one printed up to its fifth
    // iteration's end: no extra line came before its answer.
    ASSERT_GT(listener.reports.size(), atFive.size());
    for (size_t i = 0; i < atFive.size(); i++) EXPECT_EQ(listener.reports[i].depth, 5) << i;
    EXPECT_EQ(listener.reports[atFive.size()].depth, 6);
}

TEST_F(SearchTest, NoSearchBeforeAPositionIsSet) {
    Prepare(kBackRankMate);
    partida.readyFlag = 0;  // as at start, before "position" or "ucinewgame"
    Think(3);
    EXPECT_TRUE(listener.reports.empty());
    EXPECT_TRUE(listener.bestMoves.empty());
    EXPECT_EQ(search.Nodes(), 0);
    EXPECT_EQ(partida.readyFlag, 0);
}

// The figures of a report: the rate is nodes per elapsed millisecond at every
// size, the time never 0, the nodes those of the search, the variation the
// one the answer comes from.
TEST_F(SearchTest, ReportFields) {
    const struct {
        s64 nodes, ms, nps;
    } rates[] = {{1000, 1, 1000000}, {1999999, 1, 1999999000}, {5000000000LL, 2500, 2000000000}, {7, 3, 2333}, {5, 0, 5000}};
    for (const auto& r : rates) EXPECT_EQ(NodesPerSecond(r.nodes, r.ms), r.nps) << r.nodes << " in " << r.ms;

    Prepare("r1bqkbnr/pppp1ppp/2n5/4p3/4P3/5N2/PPPP1PPP/RNBQKB1R w KQkq - 2 3");
    Think(6);
    ASSERT_FALSE(listener.reports.empty());
    for (size_t i = 0; i < listener.reports.size(); i++) {
        const CSearchReport& r = listener.reports[i];
        EXPECT_GE(r.time, 1);
        EXPECT_EQ(r.nps, NodesPerSecond(r.nodes, r.time));
        EXPECT_GE(r.hashfull, 0);
        EXPECT_LE(r.hashfull, 1000);
        EXPECT_GE(r.seldepth, r.depth);
        EXPECT_TRUE(IsVariation(listener.pvs[i])) << listener.pvs[i];
        if (i > 0) {
            EXPECT_GE(r.nodes, listener.reports[i - 1].nodes);
        }
    }
    EXPECT_EQ(listener.reports.back().nodes, search.Nodes());
    EXPECT_EQ(listener.reports.back().depth, 6);
    // The variation starts with the answer and names the reply.
    const std::string pv = listener.pvs.back();
    EXPECT_GE(std::count(pv.begin(), pv.end(), ' '), 1);
    ASSERT_EQ(listener.bestMoves.size(), 1u);
    EXPECT_EQ(pv.substr(0, pv.find(' ')), listener.bestMoves[0]);

    // A search without a listener (the bench) reports nothing, and nothing breaks.
    partida.SetListener(nullptr);
    Think(6);
    partida.SetListener(&listener);
    EXPECT_TRUE(listener.reports.empty());
}

// A level's variation is its move and the child's; one too long for the
// path keeps its first moves.
TEST(Variation, MoveAndChild) {
    CVariation child, pv;
    pv.Set(101, child);
    EXPECT_EQ(pv.length, 1);
    EXPECT_EQ(pv.First(), 101u);
    EXPECT_EQ(pv.Second(), 0u);
    child.Set(202, pv);
    pv.Set(303, child);
    ASSERT_EQ(pv.length, 3);
    EXPECT_EQ(pv.moves[0], 303u);
    EXPECT_EQ(pv.moves[1], 202u);
    EXPECT_EQ(pv.moves[2], 101u);
    EXPECT_EQ(pv.Second(), 202u);
    for (int i = 0; i < 2 * kPathSize; i++) {
        child = pv;
        pv.Set(u32(i), child);
    }
    EXPECT_EQ(pv.length, kPathSize);
    EXPECT_EQ(pv.moves[0], u32(2 * kPathSize - 1));
}

TEST_F(SearchTest, FirstLegalMoveOfTheList) {
    // The knight on e2 is pinned; its capture of the queen heads the list.
    Prepare("4k3/4r3/8/8/3q4/8/4N3/4K3 w - - 30 40");
    CListaJugadas lista;
    GeneraJugadas(search.Board(), lista);
    ASSERT_EQ(Texto(CJugada(lista.jugadas[0])), "e2d4");
    const std::string before = Fen(search.Board());
    search.FirstLegalMove();
    const std::string chosen = MoveText(search.BestMove());
    EXPECT_NE(chosen, "e2d4");
    EXPECT_EQ(Fen(search.Board()), before);
    EXPECT_EQ(search.Board().Reloj50(), 30);
    CDiagrama b;
    ASSERT_EQ(b.LeeFen("4k3/4r3/8/8/3q4/8/4N3/4K3 w - - 0 1", 0), 1);
    ASSERT_EQ(MueveTexto(b, chosen.c_str()), 0) << chosen;
    EXPECT_EQ(b.Atacada(b.PosReyes[blanco], blanco), 0) << chosen;

    Prepare(kStalemate);
    search.FirstLegalMove();
    EXPECT_EQ(search.BestMove(), 0u);
}

// A position where the side to move can take the king is never searched:
// the reader refuses it, no move of the game reaches it (the pinned bishop
// stays), and the search never plays the move that would.
TEST_F(SearchTest, KingCapturePositionIsNeverReached) {
    partida.NewGame();
    EXPECT_EQ(partida.SetPosition("4k3/8/3b4/8/8/8/4Q3/4K3 w - - 0 1"), 0);
    Prepare("4k3/4b3/8/8/8/8/4Q3/4K3 b - - 0 1");
    EXPECT_EQ(partida.PlayMoveText("e7d6"), -1);
    EXPECT_EQ(Fen(partida.gameBoard), "4k3/4b3/8/8/8/8/4Q3/4K3 b - - ");
    search.FirstLegalMove();
    EXPECT_NE(MoveText(search.BestMove()), "e7d6");
    Think(3);
    ASSERT_EQ(listener.bestMoves.size(), 1u);
    EXPECT_NE(listener.bestMoves[0], "e7d6");
}

TEST_F(SearchTest, NodeBudgetEndsTheSearch) {
    Prepare("r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1");
    limits.nodeLimit = 20000;
    Think(0);
    EXPECT_GE(search.Nodes(), 20000);
    EXPECT_LT(search.Nodes(), 20000 + 1000);
    ASSERT_EQ(listener.bestMoves.size(), 1u);
    EXPECT_TRUE(IsMoveText(listener.bestMoves[0])) << listener.bestMoves[0];
    EXPECT_LT(search.IterationDepth(), 65);
}

TEST_F(SearchTest, RepetitionIsADrawBeforeAnyMove) {
    Prepare("r1bqkbnr/pppp1ppp/2n5/4p3/4P3/5N2/PPPP1PPP/RNBQKB1R w KQkq - 2 3");
    const u64 key = search.Board().Clave();
    partida.record.keys[0] = key;
    partida.record.keys[1] = key + 1;
    partida.record.count = 1;
    search.Begin();
    search.Push(12345);  // one ply below the root
    CVariation pv;
    EXPECT_EQ(search.PVS(6, -100, 100, pv, true), 0);
    EXPECT_EQ(search.Nodes(), 1);
    EXPECT_EQ(search.Ply(), 1);
    // The root itself is searched whatever its history.
    RootSearch(2, pv);
    EXPECT_GT(search.Nodes(), 1);
    EXPECT_GT(pv.length, 0);
}

// Near the fifty-move limit: a reversible move that takes the clock to 100
// draws unless it mates, a capture or a pawn move starts the clock again,
// and a root already past the limit is still searched for a move.
TEST_F(SearchTest, TheFiftyMoveRule) {
    const struct {
        const char* fen;
        int depth;
        std::vector<std::string> moves;  // the answers that keep the result; empty: any
        int least, most;                 // the final score's range
    } cases[] = {
        // A queen up with every move reversible: all draw, checks too, at
        // the horizon as deeper; with a fresh clock it is a win.
        {"8/8/8/4k3/8/8/8/3QK3 w - - 99 1", 1, {}, 0, 0},
        {"8/8/8/4k3/8/8/8/3QK3 w - - 99 1", 6, {}, 0, 0},
        {"8/8/8/4k3/8/8/8/3QK3 w - - 98 1", 6, {}, 0, 0},
        {"8/8/8/4k3/8/8/8/3QK3 w - - 150 1", 4, {}, 0, 0},
        {"8/8/8/4k3/8/8/8/3QK3 w - - 0 1", 6, {}, 500, kMateReportBound},
        // The mate given on the hundredth ply is still a mate.
        {"6k1/5ppp/8/8/8/8/5PPP/3R2K1 w - - 99 1", 4, {"d1d8"}, MateAt(2), MateAt(2)},
        // Only the captures of the knight and the pawn moves keep the win.
        {"8/8/8/4k3/8/8/3n4/3QK3 w - - 99 1", 5, {"d1d2", "e1d2"}, 500, kMateReportBound},
        {"8/8/8/4k3/8/8/P7/K6R w - - 99 1", 5, {"a2a3", "a2a4"}, 300, kMateReportBound},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.fen) + " depth " + std::to_string(c.depth));
        Prepare(c.fen);
        Think(c.depth);
        ASSERT_FALSE(listener.reports.empty());
        ASSERT_EQ(listener.bestMoves.size(), 1u);
        EXPECT_TRUE(IsMoveText(listener.bestMoves[0])) << listener.bestMoves[0];
        if (!c.moves.empty()) {
            EXPECT_NE(std::find(c.moves.begin(), c.moves.end(), listener.bestMoves[0]), c.moves.end())
                << listener.bestMoves[0];
        }
        EXPECT_GE(listener.reports.back().score, c.least);
        EXPECT_LE(listener.reports.back().score, c.most);
    }
}

// A node with a window once gave it to every move until one raised alpha:
// after a first move that failed low the window went down whole subtrees,
// where neither the table, the null move nor a reduction cuts. A queen
// against a bare king, full of checks and near-equal moves, took 56 M
// nodes to depth 10 so (and a rook 112 M to depth 16), against 1.8 M now.
TEST_F(SearchTest, AQueenAgainstABareKingStaysSmall) {
    Prepare("8/8/8/4k3/8/8/8/3QK3 w - - 0 1");
    Think(10);
    EXPECT_LT(search.Nodes(), 6000000);
    ASSERT_FALSE(listener.reports.empty());
    EXPECT_EQ(listener.reports.back().depth, 10);
    EXPECT_GT(listener.reports.back().score, 500);
}

TEST_F(SearchTest, TableBoundCutsOnlyNullWindows) {
    Prepare("r1bqkbnr/pppp1ppp/2n5/4p3/4P3/5N2/PPPP1PPP/RNBQKB1R w KQkq - 2 3");
    CVariation pv;
    partida.hash.NewSearch();
    const u64 key = search.Board().Clave();
    // Stored in this very search, so RootSearch must not start a new one;
    // an iteration deeper than any search here reports nothing.
    auto rootSearch = [&](int depth, int alpha, int beta) {
        search.Begin();
        search.BeginIteration(99);
        pv.Clear();
        return search.PVS(depth, alpha, beta, pv, false);
    };
    partida.hash.Store(key, HashData(100, kHashLower, 5), 0);
    EXPECT_EQ(rootSearch(5, 49, 50), 50);
    EXPECT_EQ(search.Nodes(), 1);
    rootSearch(6, 49, 50);  // deeper than the entry: searched
    EXPECT_GT(search.Nodes(), 1);
    partida.hash.Store(key, HashData(100, kHashLower, 9), 0);
    rootSearch(3, 40, 60);  // not a null window: searched
    EXPECT_GT(search.Nodes(), 1);
}

// A search stopped inside its null move gets back its own window, which is no
// result: the node must keep nothing of it (a helper's iteration can be cut
// short while the other threads still read the table).
TEST_F(SearchTest, AStoppedNullMoveStoresNothing) {
    const int kDepth = 12;
    for (const bool stopped : {false, true}) {
        Prepare(kFenInicial);
        partida.hash.NewSearch();
        search.Reset(false);
        search.BeginIteration(99);  // no root report
        // The first look at the budget, kPollNodes nodes in, comes inside the
        // null move's search (eight plies deep from the opening: a tree far
        // larger than that); unstopped, the node is searched to its end.
        search.LimitNodes(stopped ? 1 : 0);
        CVariation pv;
        const int value = search.PVS(kDepth, 20, 21, pv, true);
        EXPECT_EQ(search.Nodes() < 2 * kPollNodes, stopped);
        u32 data = 0, move = 0;
        partida.hash.Probe(search.Board().Clave(), data, move);
        if (stopped) {
            EXPECT_EQ(value, 20) << "the window's low side, as every stopped node returns";
            EXPECT_EQ(data, kHashVoided) << "only the entry reserved on entry, never written";
        } else {
            EXPECT_NE(data, kHashVoided);
            EXPECT_EQ(HashDepth(data), kDepth) << "the node's result";
        }
    }
}

TEST_F(SearchTest, StoppedQuiescenceReturnsTheEvaluation) {
    Prepare("rnb1kbnr/pppp1ppp/8/4p3/3q4/2P5/PP1PPPPP/RNBQKBNR w KQkq - 0 3");  // c3xd4 wins the queen
    search.Reset(false);
    search.RequestStop();
    const int e = Evalua(search.Board());
    EXPECT_EQ(search.Quiesce(-50, 50), e);
    EXPECT_EQ(search.Nodes(), 0);
    // Unstopped, it settles the capture and leaves board and path as found.
    const std::string fen = Fen(search.Board());
    search.Reset(false);
    int q = search.Quiesce(-2000, 2000);
    EXPECT_GT(search.Nodes(), 1);
    EXPECT_GT(q, e + 500);
    EXPECT_LT(q, 2000);
    EXPECT_EQ(search.Ply(), 0);
    EXPECT_EQ(Fen(search.Board()), fen);
}

// Two games, each with its own search, side by side: one's search leaves the
// other's position, table and answer alone.
TEST(TwoGames, SearchSideBySide) {
    RecordingListener la, lb;
    CPartida a, b;
    a.SetListener(&la);
    b.SetListener(&lb);
    for (CPartida* p : {&a, &b}) p->NewGame();
    ASSERT_EQ(b.SetPosition(kBackRankMate), 1);
    CLimits limits;
    limits.maxDepth = 5;
    a.Think(limits);
    EXPECT_EQ(b.hash.HashFull(), 0);
    b.Think(limits);
    EXPECT_EQ(lb.bestMoves, std::vector<std::string>({"d1d8"}));
    ASSERT_EQ(la.bestMoves.size(), 1u);
    EXPECT_NE(la.bestMoves[0], "d1d8");
    EXPECT_EQ(Fen(a.gameBoard), "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - ");
}

}  // namespace
