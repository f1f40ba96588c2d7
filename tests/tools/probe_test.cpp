// varnak probe as a process: the table of a position's moves, best first,
// and the one-line refusals with exit status 2.
#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "tests/tools/ejecuta.h"

namespace {

const std::string kTables = std::string(VARNAK_SOURCE_DIR) + "/tests/syzygy/tables";

// An empty line inside the output stays as an empty string, so indices match the printed lines;
// the final newline adds no extra element.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

TEST(Probe, PositionAndItsMovesBestFirst) {
    // The FEN is handed over in four words here and in one word elsewhere in this suite, so the
    // command has to accept both forms.
    const Salida s = Ejecuta({"probe", "--path", kTables, "8/8/8/8/8/2k5/8/KQ6", "w", "-", "-"});
    ASSERT_EQ(s.estado, 0) << s.err;
    EXPECT_EQ(s.err, "");
    const std::vector<std::string> lines = Lines(s.out);
    // A failed ASSERT ends the test here, before the fixed indices below could read past the end.
    ASSERT_GT(lines.size(), 5u);
    EXPECT_EQ(lines[0], "8/8/8/8/8/2k5/8/KQ6 w - - ");
    EXPECT_EQ(lines[1], "win, dtz 11");
    EXPECT_EQ(lines[3], "move   result        dtz");
    // The best move reaches a position one ply nearer; wins come before the
    // draws (the queen given away), the distances rise.
    EXPECT_EQ(lines[4], "b1e4   win            10");
    // The loop carries two facts from row to row: the distance of the last win, which may not
    // fall, and whether a draw has been seen, after which no win may follow.
    int last = 0;
    bool draws = false;
    for (size_t i = 4; i < lines.size(); i++) {
        const bool win = lines[i].find(" win ") != std::string::npos;
        if (!win) {
            draws = true;
            EXPECT_NE(lines[i].find(" draw "), std::string::npos) << lines[i];
            continue;
        }
        EXPECT_FALSE(draws) << "a win after a draw: " << lines[i];
        // Offset 20 lies in the blanks before the right-aligned distance, which atoi skips: in the
        // row of b1e4 the digits stand at offsets 22 and 23 and give 10. Parsing stops at the
        // first character that is no digit, so a mark after the number does no harm.
        const int d = std::atoi(lines[i].c_str() + 20);
        EXPECT_GE(d, last) << lines[i];
        last = d;
    }
    // Without at least one draw row the order of wins before draws would not have been tested.
    EXPECT_TRUE(draws);
}

TEST(Probe, MatesAndZeroingMovesAreMarked) {
    const Salida s = Ejecuta({"probe", "--path", kTables, "k7/7Q/1K6/8/8/8/8/8 w - -"});
    ASSERT_EQ(s.estado, 0) << s.err;
    const std::vector<std::string> lines = Lines(s.out);
    ASSERT_GT(lines.size(), 5u);
    EXPECT_EQ(lines[1], "win, dtz 1");
    EXPECT_NE(lines[4].find("  mate"), std::string::npos) << lines[4];
    const Salida p = Ejecuta({"probe", "--path", kTables, "8/8/8/4k3/8/8/4P3/4K3 w - -"});
    ASSERT_EQ(p.estado, 0) << p.err;
    // A drawn pawn move shows distance 0 and still carries the mark, so zeroing is reported
    // independently of the result.
    EXPECT_NE(p.out.find("e2e4   draw            0  zeroing\n"), std::string::npos) << p.out;
    const Salida m = Ejecuta({"probe", "--path", kTables, "k7/1Q6/1K6/8/8/8/8/8 b - -"});
    ASSERT_EQ(m.estado, 0) << m.err;
    // The side to move is already mated, so one word takes the place of the move table; comparing
    // the whole output also proves that no table follows.
    EXPECT_EQ(m.out, "k7/1Q6/1K6/8/8/8/8/8 b - - \nloss, dtz -1\ncheckmated\n");
}

TEST(Probe, RefusalsExitWithStatusTwo) {
    const struct {
        std::vector<std::string> args;
        // Looked for anywhere in standard error, because other lines, such as one naming a missing
        // folder, may come before the refusal.
        const char* reason;
    } cases[] = {
        {{"probe", "--path", kTables, "4k3/8/8/8/8/8/8/3KK3 w - -"}, "FEN refused: white has more than one king"},
        {{"probe", "--path", kTables, "P3k3/8/8/8/8/8/8/4K3 w - -"}, "FEN refused"},
        {{"probe", "--path", kTables, "4k3/8/8/8/8/8/8/R3K3 w Q -"}, "castling rights"},
        {{"probe", "--path", kTables, "4k3/8/8/8/8/8/8/RQB1K3 w - -"}, "more pieces than the largest table"},
        {{"probe", "--path", kTables, "8/8/8/3k4/8/7b/8/KQ6 w - -"}, "a table it needs is missing"},
        {{"probe", "--path", kTables, "k7/1Q6/1K6/8/8/8/8/8 w - -"}, "the side not to move is in check"},
        {{"probe", "--path", "/no/such/folder", "k7/8/1K6/8/8/8/8/Q7 b - -"}, "no tablebase files in"},
        {{"probe", "--path", kTables}, "usage: varnak probe"},
        {{"probe", "--path", kTables, "--speed", "0"}, "--speed takes"},
    };
    for (const auto& c : cases) {
        const Salida s = Ejecuta(c.args);
        EXPECT_EQ(s.estado, 2) << c.args.back();
        EXPECT_EQ(s.out, "") << c.args.back();
        EXPECT_NE(s.err.find(c.reason), std::string::npos) << c.args.back() << ": " << s.err;
    }
    // The missing folder is named before the refusal.
    const Salida s = Ejecuta({"probe", "--path", "/no/such/folder", "k7/8/1K6/8/8/8/8/Q7 b - -"});
    EXPECT_EQ(s.err, "probe: /no/such/folder: no such folder\nprobe: no tablebase files in /no/such/folder\n");
}

TEST(Probe, PathFromTheEnvironment) {
    // The child process inherits this environment, so a value set by whoever runs the tests would
    // otherwise supply a path and spoil the refusal expected next.
    unsetenv("VARNAK_SYZYGY_PATH");
    const Salida none = Ejecuta({"probe", "k7/8/1K6/8/8/8/8/Q7 b - -"});
    EXPECT_EQ(none.estado, 2);
    EXPECT_NE(none.err.find("give --path DIR or set VARNAK_SYZYGY_PATH"), std::string::npos) << none.err;
    // Two folders joined by a colon, the missing one first: it must cost only a message, and the
    // tables are still found in the second.
    setenv("VARNAK_SYZYGY_PATH", ("/no/such/folder:" + kTables).c_str(), 1);
    const Salida s = Ejecuta({"probe", "k7/8/1K6/8/8/8/8/Q7 b - -"});
    // Cleared before the checks, so that a failing one cannot leave the variable set for later
    // tests in the same process.
    unsetenv("VARNAK_SYZYGY_PATH");
    EXPECT_EQ(s.estado, 0) << s.err;
    EXPECT_EQ(Lines(s.out).at(1).substr(0, 6), "loss, ");
    EXPECT_EQ(s.err, "probe: /no/such/folder: no such folder\n");
}

TEST(Probe, SpeedReportsRates) {
    const Salida s = Ejecuta({"probe", "--path", kTables, "--speed", "2000"});
    ASSERT_EQ(s.estado, 0) << s.err;
    // The text stops at the comma because what follows is not compared; equal counts mean that
    // none of the 2000 positions went unanswered.
    EXPECT_NE(s.out.find("WDL probes: 2000 positions, 2000 answered, "), std::string::npos) << s.out;
    EXPECT_NE(s.out.find("DTZ probes: 2000 positions, 2000 answered, "), std::string::npos) << s.out;
}

}  // namespace
