// Many short searches on several threads, started, stopped and started again
// through the command loop, with a new game, a resized table and another
// number of threads between them. Every search must answer, nothing may hang,
// and the sanitizer builds must report nothing (a report goes to standard
// error, which must stay empty).
#include <gtest/gtest.h>

#include <string>

#include "child_process.h"
#include "uci_text.h"

namespace {

const int kAnswerMs = 60000;

int Count(const std::string& text, const std::string& what) {
    int n = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) n++;
    return n;
}

TEST(Stress, SearchesStartedStoppedAndRestarted) {
    ChildProcess engine({VARNAK_BIN});
    ASSERT_TRUE(engine.Started());
    const char* const setups[] = {
        "setoption name Threads value 3\n",
        "ucinewgame\n",
        "setoption name Hash value 8\n",
        "setoption name Threads value 1\n",
        "setoption name Clear Hash\n",
        "setoption name Threads value 6\n",
    };
    const char* const searches[] = {
        "position startpos\ngo infinite\n",
        "position startpos moves e2e4 e7e5 g1f3\ngo wtime 2000 btime 2000\n",
        "position fen r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1\ngo depth 30\n",
        "position startpos moves d2d4\ngo nodes 50000\n",
        "position fen 6k1/5ppp/8/8/8/8/5PPP/3R2K1 w - - 0 1\ngo infinite\n",
    };
    const int kRounds = 60;
    for (int round = 0; round < kRounds; round++) {
        std::string input = setups[round % 6];
        input += searches[round % 5];
        // Stop at once, after a little, or when asked if the engine is alive.
        if (round % 3 == 1) input += "isready\n";
        input += "stop\n";
        ASSERT_TRUE(engine.Send(input)) << round;
        ASSERT_TRUE(engine.WaitForPrefix("bestmove ", kAnswerMs)) << "round " << round << "\n" << engine.Out();
    }
    engine.Send("isready\nquit\n");
    int status = 0;
    ASSERT_TRUE(engine.WaitExit(kAnswerMs, &status));
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_EQ(engine.Err(), "");
    EXPECT_EQ(Count(engine.Out(), "bestmove "), kRounds);
    EXPECT_EQ(Count(engine.Out(), "readyok\n"), kRounds / 3 + 1);
    // Every answer is a move of the position, never the null move.
    EXPECT_EQ(engine.Out().find("bestmove 0000"), std::string::npos);
}

}  // namespace
