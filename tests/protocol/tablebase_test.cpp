// The endgame tables' options and reports through the real binary: what
// setting a path says, "tbhits" only while tables are loaded, a table win
// reported in centipawns, and a closed set that leaves no trace.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "child_process.h"
#include "tests/syzygy/tables_dir.h"
#include "tests/syzygy/temp_folder.h"
#include "uci_text.h"

namespace {

// Black to move draws only with four bishop moves.
const std::string kBishopDraw = "position fen 8/8/k7/3K4/b7/8/8/1R6 b - - 0 1\n";
// White wins in 27 plies, whatever it plays.
const std::string kRookWin = "position fen 8/8/8/3k4/8/8/8/R3K3 w - - 0 1\n";
// Five pieces: the queen takes the knight into a won KQvKR.
const std::string kQueenTakesKnight = "position fen r6k/8/8/8/8/8/1n6/1Q2K3 w - - 0 1\n";

// The exact line for the folder TablesDir() names. Tests below compare whole output with it or
// search for it, so a table added to or removed from that folder means changing the count here.
const std::string kFound = "info string found 22 tablebase files, up to 4 pieces\n";

// The path goes in unquoted and the line end is part of the result, so several settings and
// searches can be joined into one input.
std::string SetPath(const std::string& path) { return "setoption name SyzygyPath value " + path + "\n"; }

// One run of the engine: input is the text it is given, output the whole text expected back, so a
// surplus line fails a case as surely as a missing one.
struct Case {
    const char* name;
    std::string input;
    std::string output;
};

TEST(Tablebases, SettingThePath) {
    const std::string tables = TablesDir();
    // Two good tables and a cut one, in a folder whose name has spaces.
    CTempFolder spaced("/tmp/varnak tables XXXXXX");
    spaced.Link(tables + "/KQvK.rtbw", "KQvK.rtbw");
    spaced.Link(tables + "/KQvK.rtbz", "KQvK.rtbz");
    // Half of a real table keeps a valid name but has the wrong size. It must be reported and left
    // out of the count, which is why the cases with this folder expect 2 files and not 3.
    std::vector<u8> cut = ReadBytes(tables + "/KRvK.rtbw");
    cut.resize(cut.size() / 2);
    spaced.Write("KRvK.rtbw", cut);
    const std::string doc = std::string(VARNAK_SOURCE_DIR) + "/doc";
    // The emptied case shows when closing speaks: the first <empty> finds nothing open and prints
    // nothing, the real path prints the found line, the second <empty> prints the closed line, and
    // the last setting, with no value at all, is silent again.
    const Case cases[] = {
        {"a folder of tables", SetPath(tables) + "isready\n", kFound + "readyok\n"},
        {"the name in any letter case, the value word left out",
         "setoption name syzygypath " + tables + "\n", kFound},
        {"a folder that does not exist, and one that does", SetPath("/nonexistent-varnak:" + tables),
         "info string option SyzygyPath: /nonexistent-varnak: no such folder\n" + kFound},
        {"a folder without tables", SetPath(doc),
         "info string option SyzygyPath: " + doc + ": holds no tablebase files\n"
         "info string found 0 tablebase files, up to 0 pieces\n"},
        {"spaces in the name, a cut file", SetPath(spaced.Path() + "  "),
         "info string option SyzygyPath: " + spaced.Path() + "/KRvK.rtbw: truncated or not a table (wrong size)\n"
         "info string found 2 tablebase files, up to 3 pieces\n"},
        {"the value runs to the end of the line", SetPath(tables + " isready"),
         "info string option SyzygyPath: " + tables + " isready: no such folder\n"
         "info string found 0 tablebase files, up to 0 pieces\n"},
        {"emptied: closed, and said only when a set was open",
         SetPath("<empty>") + SetPath(tables) + SetPath("<empty>") + "setoption name SyzygyPath value\nisready\n",
         kFound + "info string tablebases closed\nreadyok\n"},
        {"set again: the new set", SetPath(tables) + SetPath(spaced.Path()),
         kFound + "info string option SyzygyPath: " + spaced.Path() +
             "/KRvK.rtbw: truncated or not a table (wrong size)\n"
             "info string found 2 tablebase files, up to 3 pieces\n"},
        {"the other options", "setoption name SyzygyProbeDepth value 0\nsetoption name SyzygyProbeLimit value 9\n"
                              "setoption name Syzygy50MoveRule value maybe\nsetoption name Syzygy50MoveRule value false\n"
                              "setoption name SyzygyProbeDepth value 100\nisready\n",
         "info string option SyzygyProbeDepth: 0 is out of range (1 to 100), 1 is used\n"
         "info string option SyzygyProbeLimit: 9 is out of range (0 to 7), 7 is used\n"
         "info string option Syzygy50MoveRule: maybe is neither true nor false, the option stays as it was\n"
         "readyok\n"},
    };
    // A separate run for each case keeps the options set by one from reaching the next.
    for (const Case& c : cases) {
        EngineRun run = RunEngine(c.input);
        EXPECT_TRUE(ExitedCleanly(run)) << c.name;
        EXPECT_EQ(run.out, c.output) << c.name;
        EXPECT_EQ(run.err, "") << c.name;
    }
}

// A file that opens as a table but turns out to be another ending's when
// first read: the search goes on without it, and says so once.
TEST(Tablebases, ATableFoundDamagedInTheSearch) {
    CTempFolder folder;
    // The contents of one three-piece ending under the name of another: the file is still counted
    // as found, and the mismatch shows only when a search reads it.
    folder.Write("KQvK.rtbw", ReadBytes(TablesDir() + "/KRvK.rtbw"));
    // King and queen against king, the ending the file name promises, so the search has a reason
    // to read it.
    const std::string go = "position fen 8/8/8/3k4/8/8/8/KQ6 w - - 0 1\ngo depth 4\n";
    // As without the table.
    const std::string answer = WithoutReports(ExpectCleanRun(go).out);
    // The same search twice in one process: the complaint must stand between the two answers and
    // not come again after the second, and both answers must equal the one given without a table.
    const EngineRun run = ExpectCleanRun(SetPath(folder.Path()) + go + go);
    EXPECT_EQ(WithoutReports(run.out), "info string found 1 tablebase file, up to 3 pieces\n" + answer +
                                           "info string option SyzygyPath: " + folder.Path() +
                                           "/KQvK.rtbw: piece list does not match the file name\n" + answer);
}

std::vector<Report> Reports(const std::string& out) {
    std::vector<Report> reports;
    for (const std::string& l : Lines(out)) {
        if (l.compare(0, 11, "info depth ") != 0) continue;
        Report r;
        EXPECT_TRUE(ParseReport(l, &r)) << l;
        reports.push_back(r);
    }
    return reports;
}

// The move counts only if the last line is the answer. compare() gives 0 on a match, so any other
// last line, or no output, yields an empty string.
std::string BestMove(const std::string& out) {
    const std::vector<std::string> lines = Lines(out);
    return lines.empty() || lines.back().compare(0, 9, "bestmove ") ? "" : lines.back().substr(9);
}

TEST(Tablebases, ReportsWithAndWithoutTables) {
    const std::string tables = SetPath(TablesDir());
    EngineRun run = ExpectCleanRun(tables + kBishopDraw + "go depth 7\n");
    std::vector<Report> reports = Reports(run.out);
    ASSERT_FALSE(reports.empty());
    // The root itself has four pieces and is covered by the tables, so even the shallowest report
    // must show a hit.
    for (const Report& r : reports) EXPECT_GE(r.tbhits, 1);
    EXPECT_EQ(reports.back().scoreKind, "cp");
    EXPECT_EQ(reports.back().score, 0) << "the tables' draw";
    const std::string answer = BestMove(run.out);
    EXPECT_TRUE(answer == "a4b5" || answer == "a4c2" || answer == "a4d7" || answer == "a4e8") << answer;

    // A won root is reported with the tables' score, in centipawns.
    run = ExpectCleanRun(tables + kRookWin + "go depth 6\n");
    reports = Reports(run.out);
    ASSERT_FALSE(reports.empty());
    EXPECT_EQ(reports.back().scoreKind, "cp");
    EXPECT_EQ(reports.back().score, 19999);

    run = ExpectCleanRun(kBishopDraw + "go depth 7\n");
    reports = Reports(run.out);
    ASSERT_FALSE(reports.empty());
    // ParseReport stores -1 when the field is missing, so a printed "tbhits 0" would fail here
    // too.
    for (const Report& r : reports) EXPECT_EQ(r.tbhits, -1) << "no tbhits without tables";
}

// The reports with the times and rates left out.
std::string Untimed(const std::string& out) {
    std::string kept;
    for (const std::string& l : Lines(out)) {
        std::string line = l;
        // Each word is cut with its number, from the space before it up to the next space: "nodes
        // 500 nps 900 hashfull 2 time 5 pv e2e4" becomes "nodes 500 hashfull 2 pv e2e4". Node
        // counts stay, so two equal texts mean searches of equal size.
        for (const char* word : {" nps ", " time "}) {
            const size_t at = line.find(word);
            if (at == std::string::npos) continue;
            const size_t end = line.find(' ', at + strlen(word));
            line.erase(at, end == std::string::npos ? std::string::npos : end - at);
        }
        kept += line + "\n";
    }
    return kept;
}

TEST(Tablebases, AClosedSetLeavesNoTrace) {
    // The first root has five pieces, one more than the tables hold, so they can matter only after
    // a capture; the second is covered from the root.
    const std::string search = kQueenTakesKnight + "go depth 7\n" + kBishopDraw + "go depth 7\n";
    const EngineRun never = ExpectCleanRun(search);
    const EngineRun open = ExpectCleanRun(SetPath(TablesDir()) + search);
    const EngineRun closed = ExpectCleanRun(SetPath(TablesDir()) + SetPath("<empty>") + search);
    // The control: if open tables changed nothing, the equality below would prove nothing about
    // closing them.
    EXPECT_NE(Untimed(open.out), kFound + Untimed(never.out)) << "the tables change these searches";
    EXPECT_EQ(Untimed(closed.out), kFound + "info string tablebases closed\n" + Untimed(never.out));
}

// Set during a search, the path waits for it, as every option does.
TEST(Tablebases, ThePathWaitsForTheSearch) {
    // The path and isready are written before stop, yet the output must run bestmove, found,
    // readyok: both wait for the search and keep their order.
    const EngineRun run =
        ExpectCleanRun(kRookWin + "go infinite\n" + SetPath(TablesDir()) + "isready\nstop\n" + kRookWin +
                       "go depth 5\n");
    const std::string out = WithoutReports(run.out);
    const size_t first = out.find("bestmove "), found = out.find(kFound), ready = out.find("readyok\n");
    ASSERT_NE(first, std::string::npos);
    ASSERT_NE(found, std::string::npos);
    ASSERT_NE(ready, std::string::npos);
    EXPECT_LT(first, found);
    EXPECT_LT(found, ready);
    // The search after it has the tables.
    const std::vector<Report> reports = Reports(run.out);
    ASSERT_FALSE(reports.empty());
    EXPECT_EQ(reports.front().tbhits, -1) << "the first search ran without them";
    EXPECT_GE(reports.back().tbhits, 1);
}

}  // namespace
