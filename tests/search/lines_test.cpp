// Several root lines (MultiPV): every report of an iteration carries all of
// its lines, the answer is the best complete line's move, and the lines do
// not disturb the order in which the next iteration searches the root.
#include <gtest/gtest.h>

#include <chrono>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "board/fen.h"
#include "movegen/jugadas.h"
#include "search/Ajedrez.h"
#include "search/score.h"
#include "tests/search/recording_listener.h"

namespace {

const char* const kKiwipete = "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1";
const char* const kItalian = "r4rk1/1pp1qppp/p1np1n2/2b1p1B1/2B1P1b1/P1NP1N2/1PP1QPPP/R4RK1 w - - 0 10";
const char* const kTwoMoves = "7k/8/5K2/8/8/8/8/8 b - - 0 1";  // the king has two squares
const char* const kOneMove = "4k3/8/8/8/8/8/4q3/4K3 w - - 0 1";  // the king takes the queen

std::string FirstMove(const std::string& pv) { return pv.substr(0, pv.find(' ')); }

std::string SecondMove(const std::string& pv) {
    const size_t space = pv.find(' ');
    if (space == std::string::npos) return "";
    return pv.substr(space + 1, pv.find(' ', space + 1) - space - 1);
}

class LinesTest : public GameFixture {
protected:
    // The reports in blocks of one iteration each: every block must hold the
    // lines 1 .. lines of one depth, each with its own first move; the
    // answer (and its reply) must be those of the last block's first line.
    void ExpectWholeIterations(int lines, const std::string& what) {
        ASSERT_EQ(listener.bestMoves.size(), 1u) << what;
        ASSERT_GE(listener.reports.size(), size_t(lines)) << what;
        ASSERT_EQ(listener.reports.size() % size_t(lines), 0u) << what;
        for (size_t at = 0; at < listener.reports.size(); at += size_t(lines)) {
            std::set<std::string> firsts;
            for (int i = 0; i < lines; i++) {
                const CSearchReport& r = listener.reports[at + size_t(i)];
                EXPECT_EQ(r.multipv, i + 1) << what << ", report " << at + size_t(i);
                EXPECT_EQ(r.depth, listener.reports[at].depth) << what << ", report " << at + size_t(i);
                firsts.insert(FirstMove(listener.pvs[at + size_t(i)]));
            }
            EXPECT_EQ(firsts.size(), size_t(lines)) << what << ", depth " << listener.reports[at].depth;
        }
        const std::string& best = listener.pvs[listener.reports.size() - size_t(lines)];
        EXPECT_EQ(listener.bestMoves[0], FirstMove(best)) << what;
        EXPECT_EQ(listener.ponders[0], SecondMove(best)) << what;
    }
};

// Node budgets end iterations at every stage: in the first line, in a later
// one, or at the first iteration (which always ends, all lines searched).
// Before the fix, a budget that stopped the first line of an iteration at
// the move the last line had left in the table answered with that move.
TEST_F(LinesTest, NodeBudgetsAnswerWithTheBestCompleteLine) {
    const struct {
        const char* fen;
        int multiPV;
        s64 nodes;
        int lines;  // fewer than asked for when the root has fewer moves
    } kCases[] = {
        {kFenInicial, 3, 50, 3},     {kFenInicial, 3, 2500, 3},  {kFenInicial, 3, 9000, 3},
        {kFenInicial, 5, 2500, 5},   {kFenInicial, 5, 40000, 5}, {kKiwipete, 3, 700, 3},
        {kKiwipete, 3, 15000, 3},    {kKiwipete, 5, 60000, 5},   {kItalian, 3, 4000, 3},
        {kItalian, 3, 120000, 3},    {kItalian, 5, 30000, 5},    {kTwoMoves, 3, 3000, 2},
        {kOneMove, 3, 3000, 1},
    };
    for (const auto& c : kCases) {
        Prepare(c.fen);
        partida.options.multiPV = c.multiPV;
        partida.options.ponder = true;
        limits.nodeLimit = c.nodes;
        Think(0);
        ExpectWholeIterations(c.lines, std::string(c.fen) + ", MultiPV " + std::to_string(c.multiPV) + ", " +
                                           std::to_string(c.nodes) + " nodes");
    }
}

// Every fixed depth, the first ones too, ends with all lines reported; with
// helpers beside it the main search's lines still make the answer.
TEST_F(LinesTest, FixedDepthsReportEveryLine) {
    for (int threads : {1, 2}) {
        for (int depth : {1, 2, 4, 5, 7}) {
            partida.SetThreads(threads);
            Prepare(kKiwipete);
            partida.options.multiPV = 3;
            partida.options.ponder = true;
            Think(depth);
            ExpectWholeIterations(3, std::to_string(threads) + " threads, depth " + std::to_string(depth));
            EXPECT_EQ(listener.reports.back().depth, depth);
            // Iterations before the fifth are too fast to report: only the
            // result played is told.
            if (depth < kFirstReportedIteration) {
                EXPECT_EQ(listener.reports.size(), 3u) << depth;
            }
        }
    }
}

// Stopped at any moment, the answer is the last whole iteration's best line.
TEST_F(LinesTest, StopsAnswerWithTheBestCompleteLine) {
    for (int threads : {1, 2}) {
        for (int ms : {0, 3, 15, 60}) {
            partida.SetThreads(threads);
            Prepare(kItalian);
            partida.options.multiPV = 4;
            partida.options.ponder = true;
            limits.infinite = true;
            listener.Forget();
            ASSERT_TRUE(partida.StartThinking(limits));
            std::this_thread::sleep_for(std::chrono::milliseconds(ms));
            partida.Stop();
            partida.WaitThinking();
            ExpectWholeIterations(4, std::to_string(threads) + " threads, stop after " + std::to_string(ms) + " ms");
        }
    }
}

// The lines leave the root's table entry naming the best line's move, which
// the next iteration (and the next search of the position) then tries
// first, not the move of the line searched last.
TEST_F(LinesTest, TheTableKeepsTheBestLinesMoveAtTheRoot) {
    for (const char* fen : {kFenInicial, kKiwipete, kItalian}) {
        Prepare(fen);
        partida.options.multiPV = 3;
        Think(6);
        ASSERT_EQ(listener.bestMoves.size(), 1u);
        ASSERT_EQ(listener.pvs.size(), 3 * 2u) << fen;  // depths 5 and 6
        CDiagrama board;
        ASSERT_EQ(board.LeeFen(fen), 1);
        u32 data = 0, move = 0;
        partida.hash.Probe(board.Clave(), data, move);
        EXPECT_EQ(MoveText(move), listener.bestMoves[0]) << fen;
    }
}

// Weakened play plays one of its lines, not always the best, and names a
// legal reply to ponder on even when that line is only its own first move.
TEST_F(LinesTest, WeakenedPlayNamesALegalReply) {
    const char* const kFens[] = {kFenInicial, kKiwipete, kItalian, "8/5pk1/6p1/8/3P4/5K2/6PP/8 w - - 0 1",
                                 "rnbqkbnr/pppp1ppp/8/4p3/4P3/8/PPPP1PPP/RNBQKBNR w KQkq - 0 2", kTwoMoves};
    for (const char* fen : kFens) {
        for (int run = 0; run < 3; run++) {
            Prepare(fen);
            partida.options.limitStrength = true;
            partida.options.uciElo = kMinElo;
            partida.options.ponder = true;
            Think(0);
            ASSERT_EQ(listener.bestMoves.size(), 1u) << fen;
            CDiagrama board;
            ASSERT_EQ(board.LeeFen(fen), 1);
            ASSERT_EQ(MueveTexto(board, listener.bestMoves[0].c_str()), 0) << fen << " " << listener.bestMoves[0];
            const u32 reply = BuscaJugada(board, listener.ponders[0].c_str());
            EXPECT_TRUE(reply != 0 && board.EsLegal(int(reply)))
                << fen << ": " << listener.bestMoves[0] << " ponder '" << listener.ponders[0] << "'";
        }
    }
}

}  // namespace
