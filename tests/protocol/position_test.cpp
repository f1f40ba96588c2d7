// The forms of "position", seen through the real binary: each case ends in a
// position whose "go depth 1" answer shows which position was set (a side
// with one legal move, or none).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "child_process.h"
#include "uci_text.h"

namespace {

// Black to move, one legal move: a8a7.
const std::string kOneMove = "k7/2K5/8/8/8/8/8/8 b - - 0 1";
// The same position a move earlier, white to move.
const std::string kBefore = "k7/8/2K5/8/8/8/8/8 w - - 0 1";

struct Case {
    const char* name;
    std::string input;
    std::string output;
};

void ExpectRun(const Case& c) {
    EngineRun run = RunEngine(c.input + "go depth 1\n");
    run.out = WithoutReports(run.out);
    EXPECT_TRUE(ExitedCleanly(run)) << c.name;
    EXPECT_EQ(run.out, c.output) << c.name;
    EXPECT_EQ(run.err, "") << c.name;
}

TEST(Position, FenForms) {
    const Case cases[] = {
        {"six fields", "position fen " + kOneMove + "\n", "bestmove a8a7\n"},
        {"four fields", "position fen k7/2K5/8/8/8/8/8/8 b - -\n", "bestmove a8a7\n"},
        {"six fields and moves", "position fen " + kBefore + " moves c6c7\n", "bestmove a8a7\n"},
        {"four fields and moves", "position fen k7/8/2K5/8/8/8/8/8 w - - moves c6c7\n", "bestmove a8a7\n"},
        {"moves on the current position", "position fen " + kBefore + "\nposition moves c6c7\n",
         "bestmove a8a7\n"},
        {"bad move words passed over, each with a line", "position fen " + kBefore + " moves c6c8 zz c6c7\n",
         "info string no move c6c8 in the position: passed over\n"
         "info string no move zz in the position: passed over\nbestmove a8a7\n"},
        // The pinned bishop's move would leave black in check with white to
        // move; without it black is stalemated.
        {"a move that leaves its own king attacked is passed over",
         "position fen k7/b1K5/8/8/8/8/8/Q7 b - - 0 1 moves a7b6\n",
         "info string no move a7b6 in the position: passed over\nbestmove 0000\n"},
        {"empty word before moves hides the move list", "position fen " + kOneMove + "  moves a8a7\n",
         "info string token <moves>\ninfo string token <a8a7>\nbestmove a8a7\n"},
        {"other word after the FEN ends the command", "position fen " + kOneMove + " isready xyzzy\n",
         "info string token <xyzzy>\nbestmove a8a7\n"},
        {"startpos and moves to a mate", "position startpos moves f2f3 e7e5 g2g4 d8h4\n", "bestmove 0000\n"},
        {"ucinewgame restarts from the start position",
         "position fen " + kOneMove + "\nucinewgame\nposition moves f2f3 e7e5 g2g4 d8h4\n", "bestmove 0000\n"},
        {"stalemate", "position fen 7k/5Q2/6K1/8/8/8/8/8 b - - 0 1\n", "bestmove 0000\n"},
        {"long move counters are cut", "position fen " + kBefore + "\nposition fen k7/2K5/8/8/8/8/8/8 b - - 0 " +
                                           std::string(200, '9') + "\n",
         "bestmove a8a7\n"},
    };
    for (const Case& c : cases) ExpectRun(c);
}

// After each O-O alias the other side is mated on the castling rook's file.
TEST(Position, CastlingAliases) {
    const std::string white = "4rkr1/4p1p1/8/8/8/8/8/4K2R w K - 0 1";
    const std::string whiteLong = "2rkr3/2p1p3/8/8/8/8/8/R3K3 w Q - 0 1";
    const std::string black = "4k2r/8/8/8/8/8/4P1P1/4RKR1 b k - 0 1";
    const std::string blackLong = "r3k3/8/8/8/8/8/2P1P3/2RKR3 b q - 0 1";
    std::vector<Case> cases;
    for (const char* alias : {"0-0", "O-O", "00", "OO", "e1g1"})
        cases.push_back({alias, "position fen " + white + " moves " + alias + "\n", "bestmove 0000\n"});
    for (const char* alias : {"0-0-0", "O-O-O", "000", "OOO", "e1c1"})
        cases.push_back({alias, "position fen " + whiteLong + " moves " + alias + "\n", "bestmove 0000\n"});
    for (const char* alias : {"O-O", "00", "e8g8"})
        cases.push_back({alias, "position fen " + black + " moves " + alias + "\n", "bestmove 0000\n"});
    for (const char* alias : {"O-O-O", "000", "e8c8"})
        cases.push_back({alias, "position fen " + blackLong + " moves " + alias + "\n", "bestmove 0000\n"});
    for (const Case& c : cases) ExpectRun(c);

    // Without the castling move the side to move has moves.
    EngineRun run = RunEngine("position fen " + white + " moves Ke1g1\ngo depth 1\n");
    run.out = WithoutReports(run.out);
    EXPECT_TRUE(ExitedCleanly(run));
    const std::string passedOver = "info string no move Ke1g1 in the position: passed over\nbestmove ";
    EXPECT_EQ(run.out.compare(0, passedOver.size(), passedOver), 0) << run.out;
    EXPECT_EQ(run.out.find("0000"), std::string::npos) << run.out;
}

// With UCI_Chess960 castling is the king taking its rook, or an alias, or the
// king's own squares where they name no other move; after each the other
// side is mated on the rook's file. A FEN's rights are its rooks' files or
// X-FEN letters.
TEST(Position, Chess960Castling) {
    const std::string on = "setoption name UCI_Chess960 value true\n";
    const struct {
        std::string fen;
        std::vector<const char*> words;
    } mates[] = {
        {"4rkr1/4p1p1/8/8/8/8/8/4K2R w H - 0 1", {"e1h1", "O-O", "0-0", "e1g1"}},
        {"4rkr1/4p1p1/8/8/8/8/8/4K2R w K - 0 1", {"e1h1"}},
        {"4rkr1/4p1p1/8/8/8/8/8/6KR w H - 0 1", {"g1h1", "OO"}},          // the king stays on g1
        {"4rkr1/4p1p1/8/8/8/8/8/5KR1 w G - 0 1", {"f1g1", "O-O"}},        // king and rook change places
        {"2rkr3/2p1p3/8/8/8/8/8/R2K4 w A - 0 1", {"d1a1", "O-O-O", "000"}},
        {"2rkr3/2p1p3/8/8/8/8/8/2RK4 w C - 0 1", {"d1c1", "O-O-O"}},
        {"r2k4/8/8/8/8/8/2P1P3/2RKR3 b a - 0 1", {"d8a8", "O-O-O"}},
    };
    std::vector<Case> cases;
    for (const auto& m : mates)
        for (const char* word : m.words)
            cases.push_back({word, on + "position fen " + m.fen + " moves " + word + "\n", "bestmove 0000\n"});
    for (const Case& c : cases) ExpectRun(c);

    // d1c1 is the king's step when the rook stands on a1, and the standard
    // game has no king taking its rook.
    const Case others[] = {
        {"king's step", on + "position fen 2rkr3/2p1p3/8/8/8/8/8/R2K4 w A - 0 1 moves d1c1\n", ""},
        {"standard game", "position fen 4rkr1/4p1p1/8/8/8/8/8/4K2R w K - 0 1 moves e1h1\n",
         "info string no move e1h1 in the position: passed over\n"},
    };
    for (const Case& c : others) {
        EngineRun run = RunEngine(c.input + "go depth 1\n");
        run.out = WithoutReports(run.out);
        EXPECT_TRUE(ExitedCleanly(run));
        const std::string start = c.output + "bestmove ";
        EXPECT_EQ(run.out.compare(0, start.size(), start), 0) << run.out;
        EXPECT_EQ(run.out.find("0000"), std::string::npos) << c.name;
    }
}

// The answer names castling as the king taking its rook; a Chess960 FEN
// whose right has no rook is refused as any bad FEN, and the option can be
// switched off again.
TEST(Position, Chess960Answers) {
    const std::string on = "setoption name UCI_Chess960 value true\n";
    // White's only move is to castle, the king staying on g1; in standard
    // chess it is stalemate.
    const std::string onlyCastling = "position fen k4r2/8/8/8/8/4n2p/7P/6KR w H - 0 1\n";
    const std::string onlyCastlingXFen = "position fen k4r2/8/8/8/8/4n2p/7P/6KR w K - 0 1\n";
    const Case cases[] = {
        {"mate by castling", on + "position fen 2rkr3/2p1p3/8/8/8/8/8/R2K4 w A - 0 1\n", "bestmove d1a1\n"},
        {"the only move", on + onlyCastling, "bestmove g1h1\n"},
        {"switched off again", on + "setoption name UCI_Chess960 value false\n" + onlyCastlingXFen,
         "bestmove 0000\n"},
        {"right without its rook", on + "position fen " + kOneMove + "\nposition fen 4k3/8/8/8/8/8/8/4K2R w G - 0 1\n",
         "info string position refused (a castling right without its rook on the named file): the position stays "
         "as it was\nbestmove a8a7\n"},
    };
    for (const Case& c : cases) {
        EngineRun run = RunEngine(c.input + "go depth 3\n");
        run.out = WithoutReports(run.out);
        EXPECT_TRUE(ExitedCleanly(run)) << c.name;
        EXPECT_EQ(run.out, c.output) << c.name;
    }
}

// Without UCI_Chess960 a castling field may still name the rooks by their
// files, as a Chess960 writer (the engine itself among them) gives a standard
// position: the a- and h-file rooks of a king on e1 or e8 are standard rights.
// After each castling the other side is mated on the f-file.
TEST(Position, RookFileRightsInStandardChess) {
    const std::string on = "setoption name UCI_Chess960 value true\n";
    const std::string off = "setoption name UCI_Chess960 value false\n";
    const Case mates[] = {
        {"white's h-file rook", "position fen 4rkr1/4p1p1/8/8/8/8/8/4K2R w H - 0 1 moves e1g1\n", "bestmove 0000\n"},
        {"black's a-file rook", "position fen r3k3/8/8/8/8/8/2P1P3/2RKR3 b a - 0 1 moves e8c8\n", "bestmove 0000\n"},
        {"the engine's own text read back with the option off",
         on + "position fen 4rkr1/4p1p1/8/8/8/8/8/4K2R w K - 0 1\n" + off + "position moves e1g1\n",
         "bestmove 0000\n"},
    };
    for (const Case& c : mates) ExpectRun(c);
    // Every move played without a word: both castlings of a side, and the
    // game's own example followed by a rook move that only castling allows.
    for (const char* line : {
             "position fen r3k2r/8/8/8/8/8/8/R3K2R w HAha - 0 1 moves e1c1 e8g8 d1d7 f8f7\n",
             "position fen r1bqkb1r/pppp1ppp/2n2n2/4p3/2B1P3/5N2/PPPP1PPP/RNBQK2R w HAha - 4 4 moves e1g1 f8e7 f1e1\n",
         }) {
        EngineRun run = RunEngine(std::string(line) + "go depth 1\n");
        run.out = WithoutReports(run.out);
        EXPECT_TRUE(ExitedCleanly(run)) << line;
        EXPECT_EQ(run.out.compare(0, 9, "bestmove "), 0) << line << run.out;
    }
}

// A refused FEN leaves the last position in place, with one line that says
// why; its move list is dropped unplayed.
TEST(Position, RefusedFenKeepsThePosition) {
    const struct {
        std::string fen, reason;
    } refused[] = {
        {"8/8/8/8/8/8/8/8 w - - 0 1 moves a1a2", "white has no king"},
        {"KK6/8/8/8/8/8/8/k7 w - - 0 1", "white has more than one king"},
        {"", "white has no king"},
        {"moves c6c7", "white has no king"},
        {"k7/8/2K5/8/8/8/8/8" + std::string(70, 'x') + " w - - 0 1", "its board fields are too long"},
        // Positions no game reaches.
        {"4k3/8/8/8/8/8/8/4RK2 w - - 0 1", "the side not to move is in check"},
        {"8/8/8/3kK3/8/8/8/8 b - - 0 1 moves d5d6", "the kings stand side by side"},
        // Rook files no standard castling has, with UCI_Chess960 off.
        {"k4r2/8/8/8/8/4n2p/7P/6KR w H - 0 1", "a Chess960 castling right: its king is not on e1 or e8"},
        {"4k3/8/8/8/8/8/8/4K1R1 w G - 0 1 moves e1g1",
         "a Chess960 castling right: its rook is not on the a- or h-file"},
    };
    for (const auto& r : refused) {
        Case c = {"refused", "position fen " + kOneMove + "\nposition fen " + r.fen + "\n",
                  "info string position refused (" + r.reason + "): the position stays as it was\nbestmove a8a7\n"};
        ExpectRun(c);
    }
}

// Input that no GUI sends must not stop the engine: each ends in a
// "bestmove" that names some move, a clean exit and no sanitizer report.
TEST(Position, HostileInputDoesNotStopTheEngine) {
    std::string longGame = "position startpos moves";
    for (int i = 0; i < 300; i++) longGame += " g1f3 g8f6 f3g1 f6g8";
    const std::string lines[] = {
        // After a move that leaves its own king attacked, a word that takes the king.
        "position fen 4r2k/8/8/8/8/8/4R3/4K3 w - - 0 1 moves e2a2 e8e1",
        longGame,
        "position fen k7/8/8/8/8/8/8/8/8/8/8/K7 w - - 0 1",
        "position fen k99999999/8/8/8/8/8/8/K7 w - - 0 1",
        "position fen k7/8/8/8/8/8/8/K7 w - z9 0 1",
        "position fen k7/8/8/8/8/8/8/K7 w  KQ e3",
        "position fen k7/8/2K5/8/8/8/8/8 w moves c6c7",
        "position fen 4k3/8/8/8/8/8/8/4K3 w KQkq - 0 1 moves e1g1 e8c8",
        "position startpos moves e2e4  e7 e7e5 0000 a1a1 " + std::string(2000, 'e'),
        "position fen 8/4P3/8/8/8/8/k7/4K3 w - - 0 1 moves e7e8 a2a3 e8e1",
    };
    for (const std::string& line : lines) {
        // A position first: a refused text leaves "go" with none set.
        EngineRun run = RunEngine("position startpos\n" + line + "\ngo depth 3\n");
        run.out = WithoutReports(run.out);
        EXPECT_TRUE(ExitedCleanly(run)) << line;
        EXPECT_EQ(run.err, "") << line;
        // What was refused has its lines; then the answer, with some move.
        const size_t answer = run.out.find("bestmove ");
        ASSERT_NE(answer, std::string::npos) << line << "\n" << run.out;
        for (size_t at = 0; at < answer; at = run.out.find('\n', at) + 1)
            EXPECT_EQ(run.out.compare(at, 12, "info string "), 0) << line << "\n" << run.out;
        EXPECT_EQ(run.out.find("bestmove e8e1"), std::string::npos) << line;
    }
}

}  // namespace
