// A search runs on threads of its own: it can be stopped from outside at any
// moment, an infinite one answers only when told to, and with more threads
// the helpers search beside the main one and stop with it.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/syscall.h>
#include <time.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "board/fen.h"
#include "search/Ajedrez.h"
#include "search/score.h"
#include "tests/search/recording_listener.h"

namespace {

const char* const kBackRankMate = "6k1/5ppp/8/8/8/8/5PPP/3R2K1 w - - 0 1";
const char* const kMiddlegame = "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1";

class ThreadsTest : public GameFixture {
protected:
    // Starts a search without limits (an infinite one when asked) and
    // returns once it has run for a while.
    void StartUnlimited(const char* fen, bool infinite) {
        Prepare(fen);
        limits.infinite = infinite;
        ASSERT_TRUE(partida.StartThinking(limits));
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
};

TEST_F(ThreadsTest, StopEndsARunningSearch) {
    StartUnlimited(kFenInicial, false);
    EXPECT_TRUE(partida.Thinking());
    partida.Stop();
    partida.WaitThinking();
    EXPECT_FALSE(partida.Thinking());
    ASSERT_EQ(listener.bestMoves.size(), 1u);
    EXPECT_NE(listener.bestMoves[0], "0000");
    EXPECT_LT(search.IterationDepth(), kMaxIteration);
    // Stopped, the game searches again as usual.
    Think(5);
    EXPECT_EQ(listener.bestMoves.size(), 1u);
    EXPECT_EQ(listener.reports.back().depth, 5);
}

// A "stop" given before the search exists is forgotten by it; one given
// after the start is never lost, however soon it comes.
TEST_F(ThreadsTest, StopBeforeAndRightAfterTheStart) {
    Prepare(kFenInicial);
    partida.Stop();
    Think(4);
    EXPECT_EQ(search.IterationDepth(), 5);  // ran its four iterations
    for (int i = 0; i < 20; i++) {
        Prepare(kFenInicial);
        ASSERT_TRUE(partida.StartThinking(limits));
        partida.Stop();
        partida.WaitThinking();
        EXPECT_EQ(listener.bestMoves.size(), 1u);
        EXPECT_LT(search.IterationDepth(), kMaxIteration);
    }
}

// The mate is found at once, so the infinite search runs out of iterations
// and must then wait for "stop".
TEST_F(ThreadsTest, InfiniteSearchAnswersOnlyWhenStopped) {
    StartUnlimited(kBackRankMate, true);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_TRUE(partida.Thinking());
    EXPECT_TRUE(listener.bestMoves.empty());
    partida.Stop();
    partida.WaitThinking();
    EXPECT_EQ(search.IterationDepth(), kMaxIteration + 1);  // it had run out of depth
    EXPECT_EQ(listener.bestMoves, std::vector<std::string>({"d1d8"}));
    // Without "infinite" the answer comes as soon as the iterations are done.
    Prepare(kBackRankMate);
    Think(0);
    EXPECT_EQ(listener.bestMoves, std::vector<std::string>({"d1d8"}));
}

// One thread is the single-threaded search: same nodes and answer every time.
TEST_F(ThreadsTest, OneThreadIsRepeatable) {
    s64 nodes[2];
    std::string move[2];
    for (int run = 0; run < 2; run++) {
        Prepare(kMiddlegame);
        Think(7);
        nodes[run] = search.Nodes();
        ASSERT_EQ(listener.bestMoves.size(), 1u);
        move[run] = listener.bestMoves[0];
    }
    EXPECT_EQ(nodes[0], nodes[1]);
    EXPECT_EQ(move[0], move[1]);
}

// Helpers search beside the main search: their nodes count in the reports,
// they stop when it stops, and the answer is a legal move of the position.
TEST_F(ThreadsTest, HelpersSearchAndStopWithTheMainSearch) {
    partida.SetThreads(4);
    EXPECT_EQ(partida.Threads(), 4);
    Prepare(kMiddlegame);
    Think(8);
    ASSERT_EQ(listener.bestMoves.size(), 1u);
    ASSERT_FALSE(listener.reports.empty());
    // The last report comes when the main search has ended; the helpers'
    // nodes are in it, and they went on a little until they were stopped.
    EXPECT_GT(listener.reports.back().nodes, search.Nodes());
    EXPECT_LE(listener.reports.back().nodes, partida.TotalNodes());
    EXPECT_EQ(listener.reports.back().depth, 8);

    // A node budget counts every thread's nodes: the main search stops once
    // all of them together have searched it, long before it alone has (a
    // budget of its own nodes would let it search the whole of it). How far
    // the total goes past the budget depends on how soon the main search is
    // scheduled to look, which a busy machine delays.
    Prepare(kMiddlegame);
    limits.nodeLimit = 200000;
    Think(0);
    EXPECT_GE(partida.TotalNodes(), 200000);
    EXPECT_LT(search.Nodes(), 200000);

    // Fewer threads again, and one.
    partida.SetThreads(2);
    EXPECT_EQ(partida.Threads(), 2);
    partida.SetThreads(0);
    EXPECT_EQ(partida.Threads(), 1);
    partida.SetThreads(100000);
    EXPECT_EQ(partida.Threads(), kMaxThreads);
    partida.SetThreads(1);
    Prepare(kMiddlegame);
    Think(5);
    EXPECT_EQ(partida.TotalNodes(), search.Nodes());
}

// A stop lands at any instruction of a running search: from the game when
// the main search ends, from "stop", from the clock. A timer's signal,
// handled on the searching thread itself, stands for it here: it reads the
// node count where the search was interrupted and stops it there. The count
// the search ends with may not be below that reading, or a report taken just
// before a stop would tell more nodes than the search ever had.
CSearch* interrupted = nullptr;
std::atomic<s64> countWhenStopped{-1};

void StopHere(int) {
    countWhenStopped = interrupted->Nodes();
    interrupted->RequestStop();
}

TEST_F(ThreadsTest, AStopAnywhereTakesNoCountedNodeBack) {
    const int kRounds = 3000, kDepth = 9;
    struct sigaction action = {};
    action.sa_handler = StopHere;
    struct sigaction previous;
    ASSERT_EQ(sigaction(SIGRTMIN, &action, &previous), 0);
    // Delivered to this thread only, which runs the search.
    struct sigevent event = {};
    event.sigev_notify = SIGEV_THREAD_ID;
    event.sigev_signo = SIGRTMIN;
    event._sigev_un._tid = pid_t(syscall(SYS_gettid));
    timer_t timer;
    ASSERT_EQ(timer_create(CLOCK_MONOTONIC, &event, &timer), 0);
    interrupted = &search;

    int stopped = 0, failures = 0;
    std::string first;
    Prepare(kMiddlegame);
    for (int round = 0; round < kRounds; round++) {
        search.Reset(false);
        search.Begin();
        search.BeginIteration(99);  // no root report
        partida.hash.NewSearch();
        countWhenStopped = -1;
        // From 5 to 55 microseconds in, long before the search would end, at
        // no place in particular. A few stops in a hundred land between
        // the count of a node at the horizon and the quiescence search that
        // the node goes on as.
        struct itimerspec when = {};
        when.it_value.tv_nsec = 5000 + long(round) * 7919 % 50000;
        ASSERT_EQ(timer_settime(timer, 0, &when, nullptr), 0);
        CVariation pv;
        search.PVS(kDepth, -kInfiniteScore, kInfiniteScore, pv, false);
        struct itimerspec off = {};
        timer_settime(timer, 0, &off, nullptr);
        const s64 seen = countWhenStopped;
        if (seen < 0) continue;  // the search had ended before the signal
        stopped++;
        if (search.Nodes() < seen && failures++ == 0)
            first = "stopped at " + std::to_string(seen) + " nodes, ended with " + std::to_string(search.Nodes());
    }
    timer_delete(timer);
    sigaction(SIGRTMIN, &previous, nullptr);
    interrupted = nullptr;
    EXPECT_EQ(failures, 0) << "in " << stopped << " stopped searches; the first " << first;
    EXPECT_GT(stopped, kRounds / 2);
}

// With helpers, whichever thread completes the depth first may give the
// answer: it is always a result of exactly that depth, reported before the
// answer, whose first move is the answer and second the reply it expects.
TEST_F(ThreadsTest, FixedDepthWithHelpersAnswersAtThatDepth) {
    const struct {
        const char* fen;
        int threads, depth;
    } kCases[] = {
        {kMiddlegame, 2, 7}, {kMiddlegame, 4, 8}, {kMiddlegame, 8, 8},
        {kFenInicial, 4, 9}, {"8/5pk1/6p1/8/3P4/5K2/6PP/8 w - - 0 1", 8, 12}, {kBackRankMate, 4, 6},
    };
    for (const auto& c : kCases) {
        for (int run = 0; run < 3; run++) {
            partida.SetThreads(c.threads);
            Prepare(c.fen);
            partida.options.ponder = true;
            Think(c.depth);
            ASSERT_EQ(listener.bestMoves.size(), 1u) << c.fen;
            ASSERT_FALSE(listener.reports.empty()) << c.fen;
            EXPECT_EQ(listener.reports.back().depth, c.depth) << c.fen << " on " << c.threads;
            const std::string& pv = listener.pvs.back();
            EXPECT_EQ(pv.substr(0, pv.find(' ')), listener.bestMoves[0]) << c.fen << " on " << c.threads;
            const size_t second = pv.find(' ');
            const std::string reply =
                second == std::string::npos ? "" : pv.substr(second + 1, pv.find(' ', second + 1) - second - 1);
            EXPECT_EQ(listener.ponders[0], reply) << c.fen << " on " << c.threads;
        }
    }
}

// Several lines are searched by the main search alone: however soon a helper
// completes the depth, the answer waits for all of the main search's lines
// of that depth and is the first of them.
TEST_F(ThreadsTest, SeveralLinesWithHelpersComeFromTheMainSearch) {
    const int kLines = 3, kDepth = 8;
    for (int run = 0; run < 3; run++) {
        partida.SetThreads(8);
        Prepare(kMiddlegame);
        partida.options.multiPV = kLines;
        Think(kDepth);
        ASSERT_EQ(listener.bestMoves.size(), 1u);
        ASSERT_GE(listener.reports.size(), size_t(kLines));
        const size_t first = listener.reports.size() - kLines;
        for (int i = 0; i < kLines; i++) {
            EXPECT_EQ(listener.reports[first + i].multipv, i + 1) << "run " << run;
            EXPECT_EQ(listener.reports[first + i].depth, kDepth) << "run " << run;
        }
        const std::string& best = listener.pvs[first];
        EXPECT_EQ(best.substr(0, best.find(' ')), listener.bestMoves[0]) << "run " << run;
    }
}

// The vote weighs depth and score; the first result is the main search's.
TEST(VoteResult, DepthScoreAndAgreement) {
    const u32 a2a3 = 1, b2b3 = 2, e2e4 = 3, h1h8 = 4;
    const struct {
        const char* what;
        std::vector<CThreadResult> results;
        int chosen;
    } kCases[] = {
        {"one thread", {{9, -40, e2e4}}, 0},
        {"a tie keeps the main search", {{10, 0, a2a3}, {10, 0, b2b3}}, 0},
        {"the same move: its deepest thread", {{10, 30, e2e4}, {11, 25, e2e4}, {11, 35, e2e4}}, 1},
        {"two threads outvote one", {{12, 20, a2a3}, {12, 20, b2b3}, {12, 22, b2b3}}, 1},
        {"a lone deeper and worse move loses", {{12, 50, a2a3}, {12, 48, a2a3}, {13, 10, b2b3}}, 0},
        {"a deeper and better one wins", {{12, 10, a2a3}, {13, 60, b2b3}}, 1},
        {"a mate found outweighs all", {{12, 30, a2a3}, {12, 30, a2a3}, {12, 30, a2a3}, {11, 29990, h1h8}}, 3},
    };
    for (const auto& c : kCases)
        EXPECT_EQ(VoteResult(c.results.data(), int(c.results.size())), c.chosen) << c.what;
}

// Searches started and stopped in quick succession, with the table cleared
// and resized and the threads changed between them: nothing may hang, race
// or leak (the sanitizer builds run this too).
TEST_F(ThreadsTest, StartStopStress) {
    const int kThreads[] = {1, 3, 2, 4, 1, 8};
    for (int round = 0; round < 30; round++) {
        partida.SetThreads(kThreads[round % 6]);
        if (round % 5 == 0) partida.ClearHash();
        if (round % 7 == 0) partida.ResizeHash(4 + round % 3);
        Prepare(round % 2 ? kMiddlegame : kFenInicial);
        limits.infinite = round % 3 == 0;
        ASSERT_TRUE(partida.StartThinking(limits));
        std::this_thread::sleep_for(std::chrono::milliseconds(round % 4));
        partida.Stop();
        partida.WaitThinking();
        ASSERT_EQ(listener.bestMoves.size(), 1u) << round;
    }
}

}  // namespace
