// Opening a set: what is found, what is refused and why, replacing a set.
#include <gtest/gtest.h>

#include "syzygy/material.h"
#include "syzygy/tablebase.h"
#include "tests/syzygy/tables_dir.h"
#include "tests/syzygy/temp_folder.h"

namespace {

// Builds folders of good, damaged and misnamed tables, opens them as a set, and checks the report
// Open returns and then what probes of the same set answer. Damage that shows in a file's size or
// magic number lands in that report, while a wrong piece list shows up only in Problems() after a
// probe. Folders are filled before Open is called, as it counts what it finds there. Mentions
// searches by substring, so a test need not fix the order of the problems or the path before a
// file name.
bool Mentions(const CTbOpenReport& r, const std::string& what) {
    for (const std::string& p : r.problems)
        if (p.find(what) != std::string::npos) return true;
    return false;
}

TEST(Open, FindsTheRepositoryTables) {
    CTablebase tb;
    const CTbOpenReport r = tb.Open(TablesDir());
    // Eleven endings, each with a .rtbw and a .rtbz file.
    EXPECT_EQ(r.files, 22);
    EXPECT_EQ(r.largest, 4);
    // The streamed problems[0] is evaluated only when the check fails, so an empty list is not
    // indexed.
    EXPECT_TRUE(r.problems.empty()) << r.problems[0];
    EXPECT_EQ(r.Summary(), "found 22 tablebase files, up to 4 pieces");
    EXPECT_EQ(tb.Largest(), 4);
    // The comparison includes order: names come back alphabetically, not by strength.
    EXPECT_EQ(tb.Endings(3), (std::vector<std::string>{"KBvK", "KNvK", "KPvK", "KQvK", "KRvK"}));
}

// Each refusal names the folder or file and says why; the set goes on with
// what it could take.
TEST(Open, RefusesWhatIsNoTable) {
    CTempFolder empty, odd;
    std::vector<u8> wdl = ReadBytes(TablesDir() + "/KQvK.rtbw");
    std::vector<u8> dtz = ReadBytes(TablesDir() + "/KQvK.rtbz");
    // Taking end() - 1 below needs at least one byte.
    ASSERT_FALSE(wdl.empty());
    odd.Write("KQvK.rtbw", std::vector<u8>(wdl.begin(), wdl.end() - 1));  // truncated
    odd.Write("KRvK.rtbw", dtz);                                          // a DTZ file's bytes
    // Keeping a real table's length gets the zeros past the size check, so the magic number is
    // what refuses them.
    odd.Write("KRvK.rtbz", std::vector<u8>(dtz.size(), 0));               // no magic
    odd.Write("KBvK.rtbw", ReadBytes(TablesDir() + "/KBvK.rtbw"));        // good
    odd.Write("notes.txt", {1, 2, 3});                                    // not a table's name: ignored
    odd.Write("KRvKQ.rtbw", wdl);                                         // not the generator's name: ignored
    CTablebase tb;
    const CTbOpenReport r = tb.Open("/no/such/folder:" + empty.Path() + ":" + odd.Path());
    EXPECT_TRUE(Mentions(r, "/no/such/folder: no such folder"));
    EXPECT_TRUE(Mentions(r, empty.Path() + ": holds no tablebase files"));
    EXPECT_TRUE(Mentions(r, "KQvK.rtbw: truncated or not a table (wrong size)"));
    EXPECT_TRUE(Mentions(r, "KRvK.rtbw: not a table (wrong magic number)"));
    EXPECT_TRUE(Mentions(r, "KRvK.rtbz: not a table (wrong magic number)"));
    // Two from the folders and three from the files; the two ignored names add none.
    EXPECT_EQ(r.problems.size(), 5u);
    EXPECT_EQ(r.files, 1);
    EXPECT_EQ(r.largest, 3);
    Wdl w;
    // The one good table still answers beside five problems.
    EXPECT_EQ(tb.ProbeWdl(Board("8/8/8/3k4/8/8/8/KB6 w - -"), w), TbStatus::ok);
    EXPECT_EQ(w, Wdl::draw);
}

TEST(Open, SecondCopyIsNamedAndTheFirstUsed) {
    CTempFolder other;
    other.Link(TablesDir() + "/KQvK.rtbw", "KQvK.rtbw");
    CTablebase tb;
    const CTbOpenReport r = tb.Open(TablesDir() + ":" + other.Path());
    // Still 22, since the second copy is not counted; the folder listed first wins.
    EXPECT_EQ(r.files, 22);
    ASSERT_EQ(r.problems.size(), 1u);
    EXPECT_EQ(r.problems[0], other.Path() + "/KQvK.rtbw: a second copy, " + TablesDir() + "/KQvK.rtbw is used");
}

// A header whose pieces are not the file name's is found at the first
// probe: the probe has no answer, and the set names the file.
TEST(Open, HeaderOfAnotherEndingIsRefusedAtFirstProbe) {
    CTempFolder folder;
    folder.Write("KQvK.rtbw", ReadBytes(TablesDir() + "/KRvK.rtbw"));
    CTablebase tb;
    // Size and magic number are those of a real table, so Open accepts the file.
    ASSERT_EQ(tb.Open(folder.Path()).files, 1);
    Wdl w;
    EXPECT_EQ(tb.ProbeWdl(Board("8/8/8/3k4/8/8/8/KQ6 w - -"), w), TbStatus::damaged);
    ASSERT_EQ(tb.Problems().size(), 1u);
    EXPECT_EQ(tb.Problems()[0], folder.Path() + "/KQvK.rtbw: piece list does not match the file name");
}

TEST(Open, ReplacingAndClosingTheSet) {
    CTablebase tb;
    const CDiagrama d = Board("8/8/8/3k4/8/8/8/KQ6 w - -");
    Wdl w;
    tb.Open(TablesDir());
    EXPECT_EQ(tb.ProbeWdl(d, w), TbStatus::ok);
    CTempFolder folder;
    folder.Link(TablesDir() + "/KRvK.rtbw", "KRvK.rtbw");
    EXPECT_EQ(tb.Open(folder.Path()).files, 1);
    // Opening replaces the set instead of adding to it. Three pieces are within the new set's
    // largest, hence missing and not tooManyPieces.
    EXPECT_EQ(tb.ProbeWdl(d, w), TbStatus::missing);
    EXPECT_EQ(tb.ProbeWdl(Board("8/8/8/3k4/8/8/8/KR6 w - -"), w), TbStatus::ok);
    const CTbOpenReport r = tb.Open("");
    EXPECT_EQ(r.files, 0);
    EXPECT_TRUE(r.problems.empty());
    EXPECT_EQ(tb.Largest(), 0);
    // With the largest now 0, the same three pieces are over the limit.
    EXPECT_EQ(tb.ProbeWdl(d, w), TbStatus::tooManyPieces);
}

// An accepted name puts the stronger side first and orders pieces K, Q, R, B, N, P, with one king
// a side. KQRBNvKQ has 5 + 2 = 7 pieces and passes; KQRBNPvKQ has 8 and does not.
TEST(Open, TableNames) {
    const struct {
        const char* name;
        bool ok;
        int count;
        bool symmetric, pawns;
    } cases[] = {
        {"KQvKR", true, 4, false, false},  {"KQQvK", true, 4, false, false}, {"KPvKP", true, 4, true, true},
        {"KRvKP", true, 4, false, true},   {"KNvKN", true, 4, true, false},  {"KQRBNvKQ", true, 7, false, false},
        {"KvK", false, 0, false, false},   {"KRvKQ", false, 0, false, false}, {"KvKQ", false, 0, false, false},
        {"QKvK", false, 0, false, false},  {"KQvKK", false, 0, false, false}, {"KRQvK", false, 0, false, false},
        {"KQRBNPvKQ", false, 0, false, false}, {"KQvKX", false, 0, false, false}, {"KQK", false, 0, false, false},
    };
    for (const auto& c : cases) {
        CTbMaterial m;
        EXPECT_EQ(ParseTbName(c.name, m), c.ok) << c.name;
        // A refused name has no material to compare.
        if (!c.ok) continue;
        EXPECT_EQ(m.count, c.count) << c.name;
        EXPECT_EQ(m.symmetric, c.symmetric) << c.name;
        EXPECT_EQ(m.pawns, c.pawns) << c.name;
    }
    // The key is the board's material word, with either side white.
    CTbMaterial m;
    ASSERT_TRUE(ParseTbName("KRvKP", m));
    // key[0] takes the side named first as white, key[1] as black, so one name covers both
    // colourings.
    EXPECT_EQ(m.key[0], Board("8/8/8/3k4/8/6p1/8/KR6 w - -").firmaMaterial);
    EXPECT_EQ(m.key[1], Board("8/8/8/3K4/8/6P1/8/kr6 w - -").firmaMaterial);
}

}  // namespace
