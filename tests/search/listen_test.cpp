// A listening search asks its listener what the input says every few
// thousand nodes, and acts on the answer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/fen.h"
#include "search/Ajedrez.h"
#include "tests/search/recording_listener.h"

namespace {

const char* const kBackRankMate = "6k1/5ppp/8/8/8/8/5PPP/3R2K1 w - - 0 1";

class ListenTest : public GameFixture {
protected:
    // Think on fen with the listener answering its polls from the script,
    // as "go" sets a search with the given depth (0: none) that listens.
    void Search(const char* fen, std::vector<Heard> script, bool infinite, int depth = 0) {
        Prepare(fen);
        partida.limits.listening = 1;
        partida.limits.selfLimited = depth > 0;
        partida.limits.infinite = infinite;
        listener.script = script;
        listener.polls = 0;
        listener.waits = 0;
        Think(depth);
    }
};

TEST_F(ListenTest, StopEndsTheSearch) {
    Search(FEN_INICIAL, {heardNothing, heardStop}, false);
    EXPECT_EQ(listener.polls, 2u);
    ASSERT_EQ(listener.bestMoves.size(), 1u);
    EXPECT_NE(listener.bestMoves[0], "0000");
    EXPECT_EQ(partida.quitRequested, 0);
    EXPECT_LT(partida.search.nodes, 3 * 4096 + 301);
    EXPECT_EQ(listener.waits, 0);
}

TEST_F(ListenTest, QuitAndEndOfInputEndAnUnlimitedSearchForGood) {
    for (Heard heard : {heardQuit, heardEnd}) {
        Search(FEN_INICIAL, {heard}, false);
        ASSERT_EQ(listener.bestMoves.size(), 1u);
        EXPECT_EQ(partida.quitRequested, 1) << heard;
        EXPECT_LT(partida.search.nodes, 2 * 4096 + 301);
    }
}

// No command can follow the end of input: a search with a limit of its own
// stops listening and runs to it; "quit" still ends it.
TEST_F(ListenTest, EndOfInputLetsALimitedSearchRunToItsLimit) {
    Search(FEN_INICIAL, {heardEnd}, false, 7);
    EXPECT_EQ(listener.polls, 1u);
    EXPECT_EQ(partida.quitRequested, 0);
    EXPECT_EQ(partida.search.iterationDepth, 8);  // ran its seven iterations
    ASSERT_FALSE(listener.reports.empty());
    EXPECT_EQ(listener.reports.back().depth, 7);

    Search(FEN_INICIAL, {heardQuit}, false, 20);
    EXPECT_EQ(partida.quitRequested, 1);
    EXPECT_LT(partida.search.iterationDepth, 20);
}

// The mate is found in a few thousand nodes, before the first poll, so the
// infinite search runs out of iterations and must then wait.
TEST_F(ListenTest, InfiniteSearchAnswersOnlyWhenTold) {
    const struct {
        Heard waitAnswer;
        int quit;
    } cases[] = {{heardStop, 0}, {heardQuit, 1}, {heardEnd, 1}};
    for (const auto& c : cases) {
        listener.waitAnswer = c.waitAnswer;
        Search(kBackRankMate, {}, true);
        EXPECT_EQ(listener.waits, 1);
        EXPECT_EQ(listener.bestMoves, std::vector<std::string>({"d1d8"}));
        EXPECT_EQ(partida.search.iterationDepth, 66);
        EXPECT_EQ(partida.quitRequested, c.quit);
    }
    // Without "infinite" the answer comes as soon as the iterations are done.
    Search(kBackRankMate, {}, false);
    EXPECT_EQ(listener.waits, 0);
    EXPECT_EQ(listener.bestMoves, std::vector<std::string>({"d1d8"}));
}

TEST_F(ListenTest, SearchesThatDoNotListenNeverPoll) {
    Prepare(FEN_INICIAL);
    listener.script = {heardStop};
    listener.polls = 0;
    Think(5);
    EXPECT_EQ(listener.polls, 0u);
    EXPECT_EQ(partida.search.iterationDepth, 6);  // ran its five iterations
}

}  // namespace
