// "go" inside the process: the limits a list of words after "go" is read
// into, and the time budget and ending a search's clock draws from them. No
// search runs: only the reading of the words and the allotment are seen.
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

using Words = std::vector<std::string>;

std::string Joined(const Words& words) {
    std::string text = "go";
    for (const std::string& w : words) text += " " + w;
    return text;
}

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
    // Reads the words after "go" on the given position, every one of them,
    // and starts a clock of the limits read, overhead ms kept back.
    Limits Go(const char* fen, const Words& list, int overhead = kDefaultMoveOverhead) {
        CDiagrama board;
        EXPECT_EQ(board.LeeFen(fen), 1) << fen;
        CWordList words(list);
        parsed = ParseGo(words, board);
        EXPECT_EQ(words.Next(), nullptr) << Joined(list);
        CTimeManager clock;
        clock.Start(parsed, board.ColorJuegan, overhead);
        const int budget = clock.timeLimit();
        return Limits{parsed.maxDepth,   budget, clock.timeLeft(), clock.increment(), parsed.nodeLimit,
                      parsed.EndsByItself(budget), parsed.WaitsForStop(budget)};
    }

    CLimits parsed;
};

TEST_F(GoLimits, ParametersBecomeLimits) {
    struct Case {
        const char* fen;
        Words words;
        Limits limits;
    };
    const char* const w = kWhiteToMove;
    const char* const b = kBlackToMove;
    // The default Move Overhead of 10 ms comes off every budget; a search with a
    // time, depth or node limit is self-limited, one without waits for "stop".
    const Case cases[] = {
        {w, {}, {0, 0, 0, 0, 0, 0, 0}},
        {w, {"infinite"}, {0, 0, 0, 0, 0, 0, 1}},
        {w, {"ponder"}, {0, 0, 0, 0, 0, 0, 0}},
        {w, {"movetime", "1000", "wtime", "60000", "btime", "5"}, {0, 990, 60000, 0, 0, 1, 0}},
        {w, {"wtime", "60000", "btime", "1"}, {0, 1899, 60000, 0, 0, 1, 0}},
        {w, {"wtime", "60000", "winc", "1000"}, {0, 2866, 60000, 1000, 0, 1, 0}},
        {b, {"wtime", "60000", "btime", "30000", "winc", "5", "binc", "100"}, {0, 1046, 30000, 100, 0, 1, 0}},
        // Only the other side's clock: no time limit.
        {b, {"wtime", "1000"}, {0, 0, 0, 0, 0, 0, 0}},
        {w, {"wtime", "60000", "movestogo", "0"}, {0, 1899, 60000, 0, 0, 1, 0}},
        {w, {"wtime", "60000", "movestogo", "40"}, {0, 1899, 60000, 0, 0, 1, 0}},
        {w, {"wtime", "60000", "movestogo", "1"}, {0, 56989, 60000, 0, 0, 1, 0}},
        // A negative increment counts as none, in the stored increment too.
        {b, {"btime", "60000", "binc", "-500"}, {0, 1899, 60000, 0, 0, 1, 0}},
        {w, {"depth", "3"}, {3, 0, 0, 0, 0, 1, 0}},
        // The value word is taken whatever it is: "btime" is wtime's value, 100 is skipped.
        {w, {"wtime", "btime", "100"}, {0, 1, 0, 0, 0, 1, 0}},
        {b, {"wtime", "btime", "100"}, {0, 0, 0, 0, 0, 0, 0}},
        // The words after the move list are read again.
        {w, {"searchmoves", "e2e4", "wtime", "1000", "depth", "1"}, {1, 31, 1000, 0, 0, 1, 0}},
        {w, {"depth", "4", "searchmoves", "a1a2", "b1b2"}, {4, 0, 0, 0, 0, 1, 0}},
        // "mate" sets the depth only when the depth is negative.
        // A mate to find bounds nothing: there may be none.
        {w, {"mate", "3"}, {0, 0, 0, 0, 0, 0, 0}},
        {w, {"depth", "-1", "mate", "3"}, {5, 0, 0, 0, 0, 1, 0}},
        {w, {"depth", "-1", "mate", "-2"}, {0, 0, 0, 0, 0, 0, 0}},
        {w, {"depth", "-1", "mate", "2147483647"}, {INT_MAX, 0, 0, 0, 0, 1, 0}},
        {w, {"nodes", "5000000000"}, {0, 0, 0, 0, 5000000000LL, 1, 0}},
        {w, {"nodes", "-3", "infinite"}, {0, 0, 0, 0, 0, 0, 1}},
        // Pondering waits for "ponderhit" whatever its clock says.
        {w, {"ponder", "wtime", "60000", "btime", "60000"}, {0, 1899, 60000, 0, 0, 0, 0}},
        {w, {"infinite", "movetime", "100"}, {0, 90, 0, 0, 0, 1, 0}},
        {w, {"wtime", "99999999999", "movestogo", "1"}, {0, int((INT_MAX - 10.0) * 0.95 - 1.0), INT_MAX, 0, 0, 1, 0}},
        // A keyword without its value word reads 0.
        {w, {"depth"}, {0, 0, 0, 0, 0, 0, 0}},
        {w, {"wtime"}, {0, 1, 0, 0, 0, 1, 0}},
    };
    for (const Case& c : cases) EXPECT_EQ(Go(c.fen, c.words), c.limits) << Joined(c.words) << " on " << c.fen;
}

// The legal moves of the list restrict the root; other words are passed
// over, and a list without a legal move restricts nothing.
TEST_F(GoLimits, SearchMovesKeepsTheLegalOnes) {
    const char* const kOpening = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";
    const struct {
        Words words;
        Words moves;
        int depth;
    } cases[] = {
        {{"searchmoves", "e2e4", "d2d4"}, {"e2e4", "d2d4"}, 0},
        {{"searchmoves", "e2e4", "e2e5", "xyz", "", "g1f3", "depth", "3"}, {"e2e4", "g1f3"}, 3},
        {{"depth", "2", "searchmoves", "a1a2", "e7e5"}, {}, 2},
        {{"searchmoves"}, {}, 0},
    };
    for (const auto& c : cases) {
        Go(kOpening, c.words);
        Words got;
        char text[kLargoTextoJugada];
        for (int i = 0; i < parsed.numSearchMoves; i++)
            got.push_back(TextoJugada(CJugada(parsed.searchMoves[i]), text));
        EXPECT_EQ(got, c.moves) << Joined(c.words);
        EXPECT_EQ(parsed.maxDepth, c.depth) << Joined(c.words);
    }
}

TEST_F(GoLimits, PonderAndMate) {
    Go(kWhiteToMove, {"ponder", "wtime", "1000", "btime", "1000"});
    EXPECT_TRUE(parsed.ponder);
    Go(kWhiteToMove, {"wtime", "1000", "btime", "1000"});
    EXPECT_FALSE(parsed.ponder);
    Go(kWhiteToMove, {"mate", "3"});
    EXPECT_EQ(parsed.mate, 3);
    EXPECT_EQ(parsed.maxDepth, 0);
    Go(kWhiteToMove, {"mate", "-2"});
    EXPECT_EQ(parsed.mate, 0);
}

// The option's value, clamped to its range, comes off every budget. The
// lines go through the command loop of a new game, read from memory.
TEST_F(GoLimits, MoveOverheadOption) {
    const struct {
        const char* lines;
        int movetimeBudget;
    } cases[] = {
        {"setoption name Move Overhead value 100\n", 900},
        {"setoption name move overhead value 0\n", 1000},
        {"setoption name Move Overhead 250\n", 750},
        {"setoption name Move Overhead value 99999\n", 1},  // 5000 at most
        {"setoption name Move Overhead value -5\n", 1000},  // 0 at least
        // Cut short: as it was.
        {"setoption name Move Overhead value 0\nsetoption name Move Overhead value\n", 1000},
        {"setoption name Move value 300\n", 990},  // not this option
    };
    for (const auto& c : cases) {
        CPartida partida;
        CUci uci{partida};
        uci.input.SetMemory(c.lines, strlen(c.lines));
        uci.Loop();
        EXPECT_EQ(Go(kWhiteToMove, {"movetime", "1000"}, partida.options.moveOverhead).timeLimit,
                  c.movetimeBudget)
            << c.lines;
    }
}

}  // namespace
