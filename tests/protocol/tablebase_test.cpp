// The endgame tables' options through the real binary: what setting a path
// says.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "child_process.h"
#include "tests/syzygy/tables_dir.h"
#include "tests/syzygy/temp_folder.h"
#include "uci_text.h"

namespace {


const std::string kFound = "info string found 22 tablebase files, up to 4 pieces\n";

std::string SetPath(const std::string& path) { return "setoption name SyzygyPath value " + path + "\n"; }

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
    std::vector<u8> cut = ReadBytes(tables + "/KRvK.rtbw");
    cut.resize(cut.size() / 2);
    spaced.Write("KRvK.rtbw", cut);
    const std::string doc = std::string(VARNAK_SOURCE_DIR) + "/doc";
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
    for (const Case& c : cases) {
        EngineRun run = RunEngine(c.input);
        EXPECT_TRUE(ExitedCleanly(run)) << c.name;
        EXPECT_EQ(run.out, c.output) << c.name;
        EXPECT_EQ(run.err, "") << c.name;
    }
}

}  // namespace
