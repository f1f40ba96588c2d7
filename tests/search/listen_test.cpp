// A search without time or depth limit listens to its input while it runs.
#include <gtest/gtest.h>

#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "protocol/input.h"
#include "search/Ajedrez.h"

namespace {

const char* const kStart = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";
const char* const kBackRankMate = "6k1/5ppp/8/8/8/8/5PPP/3R2K1 w - - 0 1";

struct Outcome {
    std::vector<std::string> lines;
    int quit;
};

// Think on fen with the given input waiting, as "go" sets it for a search
// with neither clock, depth nor node budget (listening), or for "go depth".
Outcome Search(const char* fen, const std::string& input, bool listening, bool infinite, int depth = 0) {
    partida.NewGame();
    partida.hash.Clear();
    EXPECT_EQ(partida.SetPosition(fen), 1);
    partida.maxDepth = depth;
    partida.timeLimit = 0;
    partida.nodeLimit = 0;
    partida.listening = listening;
    partida.infinite = infinite;
    partida.quiet = 0;
    partida.quitRequested = 0;
    static std::string block;
    block = input;
    SetInputMemory(block.data(), block.size());
    testing::internal::CaptureStdout();
    partida.Think();
    Outcome o;
    std::istringstream out(testing::internal::GetCapturedStdout());
    for (std::string line; std::getline(out, line);)
        if (line.rfind("info", 0) != 0) o.lines.push_back(line);
    o.quit = partida.quitRequested;
    return o;
}

std::string NextLine() {
    char buf[256];
    return ReadLine(buf, sizeof buf) ? std::string(buf) : std::string("<end>");
}

TEST(Listening, StopEndsTheSearchAndOtherLinesWait) {
    Outcome o = Search(kStart, "isready\nposition startpos moves e2e4\nstop\ngo depth 3\n", true, false);
    ASSERT_EQ(o.lines.size(), 2u);
    EXPECT_EQ(o.lines[0], "readyok");
    EXPECT_EQ(o.lines[1].rfind("bestmove ", 0), 0u);
    EXPECT_NE(o.lines[1], "bestmove 0000");
    EXPECT_EQ(o.quit, 0);
    EXPECT_LT(partida.nodes, 100000);
    // The lines the search did not act on reach the loop in order.
    EXPECT_EQ(NextLine(), "position startpos moves e2e4");
    EXPECT_EQ(NextLine(), "go depth 3");
    EXPECT_EQ(NextLine(), "<end>");
}

TEST(Listening, QuitAndEndOfInputEndTheSearchForGood) {
    for (const char* input : {"quit\n", ""}) {
        Outcome o = Search(kStart, input, true, false);
        ASSERT_EQ(o.lines.size(), 1u) << input;
        EXPECT_EQ(o.lines[0].rfind("bestmove ", 0), 0u);
        EXPECT_EQ(o.quit, 1) << input;
        EXPECT_LT(partida.iterationDepth, 65);
    }
}

// The mate is found in a few thousand nodes, before the first poll, so the
// infinite search runs out of iterations and must then wait.
TEST(Listening, InfiniteSearchAnswersOnlyWhenTold) {
    Outcome o = Search(kBackRankMate, "isready\nstop\nucinewgame\n", true, true);
    EXPECT_EQ(o.lines, std::vector<std::string>({"readyok", "bestmove d1d8"}));
    EXPECT_EQ(partida.iterationDepth, 66);
    EXPECT_EQ(o.quit, 0);
    EXPECT_EQ(NextLine(), "ucinewgame");

    o = Search(kBackRankMate, "quit\n", true, true);
    EXPECT_EQ(o.lines, std::vector<std::string>({"bestmove d1d8"}));
    EXPECT_EQ(o.quit, 1);
    // Without infinite the answer comes as soon as the iterations are done.
    o = Search(kBackRankMate, "stop\n", true, false);
    EXPECT_EQ(o.lines, std::vector<std::string>({"bestmove d1d8"}));
    EXPECT_EQ(NextLine(), "stop");
}

TEST(Listening, LimitedSearchesDoNotPoll) {
    Outcome o = Search(kStart, "stop\nquit\n", false, false, 5);
    ASSERT_EQ(o.lines.size(), 1u);
    EXPECT_EQ(partida.iterationDepth, 6);  // ran its five iterations
    EXPECT_EQ(o.quit, 0);
    EXPECT_EQ(NextLine(), "stop");
    EXPECT_EQ(NextLine(), "quit");
}

}  // namespace
