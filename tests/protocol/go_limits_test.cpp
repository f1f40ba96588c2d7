// "go" inside the process: the limits each parameter line is read into, and
// the time budget and ending the start draws from them. No search runs: only
// the reading of the words and the allotment are seen.
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <string>
#include <vector>

#include "protocol/Uci.h"
#include "protocol/go.h"
#include "search/Ajedrez.h"

namespace {

const char* const kWhiteToMove = "k7/8/2K5/8/8/8/8/8 w - - 0 1";
const char* const kBlackToMove = "k7/2K5/8/8/8/8/8/8 b - - 0 1";

struct Limits {
    int maxDepth, timeLimit, timeLeft, increment;
    long long nodeLimit;
    bool endsByItself, waitsForStop;
};

bool operator==(const Limits& a, const Limits& b) {
    return a.maxDepth == b.maxDepth && a.timeLimit == b.timeLimit && a.timeLeft == b.timeLeft &&
           a.increment == b.increment && a.nodeLimit == b.nodeLimit && a.endsByItself == b.endsByItself &&
           a.waitsForStop == b.waitsForStop;
}

std::ostream& operator<<(std::ostream& o, const Limits& l) {
    return o << "{depth " << l.maxDepth << ", budget " << l.timeLimit << ", left " << l.timeLeft << ", inc "
             << l.increment << ", nodes " << l.nodeLimit << ", ends by itself " << l.endsByItself
             << ", waits for stop " << l.waitsForStop << "}";
}

class GoLimits : public ::testing::Test {
protected:
    // Reads one "go" line on the given position, as the loop would hand it
    // over, and starts its clock as a search would.
    Limits GoLine(const char* fen, const std::string& text) {
        partida.NewGame();
        EXPECT_EQ(partida.SetPosition(fen), 1);
        Feed(text);
        EXPECT_STREQ(uci.GetToken(), "go");
        parsed = ParseGo(uci, partida.gameBoard);
        EXPECT_EQ(uci.GetToken(), nullptr) << text;
        CTimeManager clock;
        clock.Start(parsed, partida.gameBoard.ColorJuegan, partida.options.moveOverhead);
        const int budget = clock.timeLimit();
        return Limits{parsed.maxDepth,   budget, clock.timeLeft(), clock.increment(), parsed.nodeLimit,
                      parsed.EndsByItself(budget), parsed.WaitsForStop(budget)};
    }

    void Feed(const std::string& text) {
        memset(uci.line, 0, sizeof uci.line);
        memcpy(uci.line, text.data(), text.size());
        uci.restart = 1;
    }

    CPartida partida;
    CUci uci{partida};
    CLimits parsed;
};

TEST_F(GoLimits, ParametersBecomeLimits) {
    struct Case {
        const char* fen;
        std::string line;
        Limits limits;
    };
    const char* const w = kWhiteToMove;
    const char* const b = kBlackToMove;
    // The default Move Overhead of 10 ms comes off every budget; a search with a
    // time, depth or node limit is self-limited, one without waits for "stop".
    const Case cases[] = {
        {w, "go", {0, 0, 0, 0, 0, 0, 0}},
        {w, "go infinite", {0, 0, 0, 0, 0, 0, 1}},
        {w, "go ponder", {0, 0, 0, 0, 0, 0, 0}},
        {w, "go movetime 1000 wtime 60000 btime 5", {0, 990, 60000, 0, 0, 1, 0}},
        {w, "go wtime 60000 btime 1", {0, 1899, 60000, 0, 0, 1, 0}},
        {w, "go wtime 60000 winc 1000", {0, 2866, 60000, 1000, 0, 1, 0}},
        {b, "go wtime 60000 btime 30000 winc 5 binc 100", {0, 1046, 30000, 100, 0, 1, 0}},
        // Only the other side's clock: no time limit.
        {b, "go wtime 1000", {0, 0, 0, 0, 0, 0, 0}},
        {w, "go wtime 60000 movestogo 0", {0, 1899, 60000, 0, 0, 1, 0}},
        {w, "go wtime 60000 movestogo 40", {0, 1899, 60000, 0, 0, 1, 0}},
        {w, "go wtime 60000 movestogo 1", {0, 56989, 60000, 0, 0, 1, 0}},
        // A negative increment counts as none, in the stored increment too.
        {b, "go btime 60000 binc -500", {0, 1899, 60000, 0, 0, 1, 0}},
        {w, "go depth 3", {3, 0, 0, 0, 0, 1, 0}},
        // The value word is taken whatever it is: "btime" is wtime's value, 100 is skipped.
        {w, "go wtime btime 100", {0, 1, 0, 0, 0, 1, 0}},
        {b, "go wtime btime 100", {0, 0, 0, 0, 0, 0, 0}},
        // The words after the move list are read again.
        {w, "go searchmoves e2e4 wtime 1000 depth 1", {1, 31, 1000, 0, 0, 1, 0}},
        {w, "go depth 4 searchmoves a1a2 b1b2", {4, 0, 0, 0, 0, 1, 0}},
        // "mate" sets the depth only when the depth is negative.
        // A mate to find bounds nothing: there may be none.
        {w, "go mate 3", {0, 0, 0, 0, 0, 0, 0}},
        {w, "go depth -1 mate 3", {5, 0, 0, 0, 0, 1, 0}},
        {w, "go depth -1 mate -2", {0, 0, 0, 0, 0, 0, 0}},
        {w, "go depth -1 mate 2147483647", {INT_MAX, 0, 0, 0, 0, 1, 0}},
        {w, "go nodes 5000000000", {0, 0, 0, 0, 5000000000LL, 1, 0}},
        {w, "go nodes -3 infinite", {0, 0, 0, 0, 0, 0, 1}},
        // Pondering waits for "ponderhit" whatever its clock says.
        {w, "go ponder wtime 60000 btime 60000", {0, 1899, 60000, 0, 0, 0, 0}},
        {w, "go infinite movetime 100", {0, 90, 0, 0, 0, 1, 0}},
        {w, "go wtime 99999999999 movestogo 1", {0, int((INT_MAX - 10.0) * 0.95 - 1.0), INT_MAX, 0, 0, 1, 0}},
        // A keyword without its value word reads 0.
        {w, "go depth", {0, 0, 0, 0, 0, 0, 0}},
        {w, "go wtime", {0, 1, 0, 0, 0, 1, 0}},
    };
    for (const Case& c : cases) EXPECT_EQ(GoLine(c.fen, c.line), c.limits) << c.line << " on " << c.fen;
}

// The legal moves of the list restrict the root; other words are passed
// over, and a list without a legal move restricts nothing.
TEST_F(GoLimits, SearchMovesKeepsTheLegalOnes) {
    const char* const kOpening = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";
    const struct {
        const char* line;
        std::vector<std::string> moves;
        int depth;
    } cases[] = {
        {"go searchmoves e2e4 d2d4", {"e2e4", "d2d4"}, 0},
        {"go searchmoves e2e4 e2e5 xyz g1f3 depth 3", {"e2e4", "g1f3"}, 3},
        {"go depth 2 searchmoves a1a2 e7e5", {}, 2},
        {"go searchmoves", {}, 0},
    };
    for (const auto& c : cases) {
        GoLine(kOpening, c.line);
        std::vector<std::string> got;
        char text[kLargoTextoJugada];
        for (int i = 0; i < parsed.numSearchMoves; i++)
            got.push_back(TextoJugada(CJugada(parsed.searchMoves[i]), text));
        EXPECT_EQ(got, c.moves) << c.line;
        EXPECT_EQ(parsed.maxDepth, c.depth) << c.line;
    }
}

TEST_F(GoLimits, PonderAndMate) {
    GoLine(kWhiteToMove, "go ponder wtime 1000 btime 1000");
    EXPECT_TRUE(parsed.ponder);
    GoLine(kWhiteToMove, "go wtime 1000 btime 1000");
    EXPECT_FALSE(parsed.ponder);
    GoLine(kWhiteToMove, "go mate 3");
    EXPECT_EQ(parsed.mate, 3);
    EXPECT_EQ(parsed.maxDepth, 0);
    GoLine(kWhiteToMove, "go mate -2");
    EXPECT_EQ(parsed.mate, 0);
}

// The option's value, clamped to its range, comes off every budget.
TEST_F(GoLimits, MoveOverheadOption) {
    const struct {
        const char* line;
        int movetimeBudget;
    } cases[] = {
        {"setoption name Move Overhead value 100", 900},
        {"setoption name move overhead value 0", 1000},
        {"setoption name Move Overhead 250", 750},
        {"setoption name Move Overhead value 99999", 1},  // 5000 at most
        {"setoption name Move Overhead value -5", 1000},  // 0 at least
        {"setoption name Move Overhead value", 1000},     // cut short: unchanged
        {"setoption name Move value 300", 1000},          // not this option
    };
    for (const auto& c : cases) {
        Feed(c.line);
        EXPECT_STREQ(uci.GetToken(), "setoption");
        uci.SetOption();
        EXPECT_EQ(GoLine(kWhiteToMove, "go movetime 1000").timeLimit, c.movetimeBudget) << c.line;
    }
}

}  // namespace
