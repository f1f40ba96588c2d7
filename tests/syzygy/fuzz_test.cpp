// Truncated and corrupted table files: each is refused with a reason, or
// answers within the outcomes' and distances' ranges; nothing reads past a
// file's end. The set reads the files into memory of exactly their size
// (TbLoad::copy), so that under the address sanitizer any read past the end
// fails the test (a mapped file's last page would hide it).
#include <gtest/gtest.h>

#include <cstdlib>
#include <random>

#include "syzygy/tablebase.h"
#include "tests/syzygy/random_positions.h"
#include "tests/syzygy/tables_dir.h"
#include "tests/syzygy/temp_folder.h"

namespace {

// Larger than any distance a table can give (a 16-bit map value, doubled).
const int kDistanceBound = 1 << 18;

struct CTally {
    int answers = 0, refusals = 0, trials = 0;
};

// Probes the positions in the set of folder, where `file` has been replaced;
// fails the test on an answer out of range or a status no damage explains.
void ProbeAll(const std::string& folder, const std::vector<CDiagrama>& boards, CTally& t) {
    CTablebase tb;
    tb.Open(folder, TbLoad::copy);
    t.trials++;
    for (const CDiagrama& d : boards) {
        Wdl w;
        int z;
        const TbStatus s = tb.ProbeWdl(d, w);
        ASSERT_TRUE(s == TbStatus::ok || s == TbStatus::damaged || s == TbStatus::missing);
        if (s == TbStatus::ok) {
            ASSERT_GE(int(w), -2);
            ASSERT_LE(int(w), 2);
            t.answers++;
        } else {
            t.refusals++;
        }
        const TbStatus s2 = tb.ProbeDtz(d, z);
        ASSERT_TRUE(s2 == TbStatus::ok || s2 == TbStatus::damaged || s2 == TbStatus::missing);
        if (s2 == TbStatus::ok) {
            ASSERT_LE(std::abs(z), kDistanceBound);
            t.answers++;
        } else {
            t.refusals++;
        }
    }
    for (const std::string& p : tb.Problems()) ASSERT_NE(p.find(folder), std::string::npos) << p;
}

// A folder with every repository table but `name`, which the caller writes.
void LinkOthers(const CTempFolder& folder, const std::string& name) {
    for (const char* t : {"KQvK", "KRvK", "KPvK", "KBvK", "KNvK", "KNvKN", "KBBvK", "KRvKP", "KQvKR", "KRvKR",
                          "KRvKB"})
        for (const char* ext : {".rtbw", ".rtbz"})
            if (std::string(t) + ext != name) folder.Link(TablesDir() + "/" + t + ext, std::string(t) + ext);
}

class Fuzz : public testing::TestWithParam<const char*> {};

// Cut to every length that still passes the size check (16 past a
// multiple of 64), and to a few that do not.
TEST_P(Fuzz, TruncatedFiles) {
    const std::string name = GetParam();
    const std::string ending = name.substr(0, name.find('.'));
    const std::vector<u8> bytes = ReadBytes(TablesDir() + "/" + name);
    ASSERT_GT(bytes.size(), 80u);
    const std::vector<CDiagrama> boards = RandomPositions(ending, 60, 11);
    CTempFolder folder;
    LinkOthers(folder, name);
    CTally t;
    const u64 step = std::max<u64>(64, (bytes.size() / 64 / 40) * 64);
    for (u64 size = 16; size < bytes.size(); size += step) {
        folder.Write(name, std::vector<u8>(bytes.begin(), bytes.begin() + long(size)));
        ProbeAll(folder.Path(), boards, t);
    }
    for (u64 size : {u64(1), u64(5), u64(63), u64(bytes.size() - 1)}) {
        folder.Write(name, std::vector<u8>(bytes.begin(), bytes.begin() + long(size)));
        CTablebase tb;
        const CTbOpenReport r = tb.Open(folder.Path(), TbLoad::copy);
        ASSERT_FALSE(r.problems.empty());
        EXPECT_NE(r.problems[0].find(name + ": truncated or not a table"), std::string::npos) << r.problems[0];
    }
    // Most cuts are found out when the header is read.
    EXPECT_GT(t.refusals, 0);
}

// Bytes changed at random places, most in the headers and tables before
// the compressed blocks, where one byte decides how the rest is read; the
// first four bytes (the magic number) are kept so that the file is opened.
TEST_P(Fuzz, CorruptedFiles) {
    const std::string name = GetParam();
    const std::string ending = name.substr(0, name.find('.'));
    const std::vector<u8> bytes = ReadBytes(TablesDir() + "/" + name);
    const std::vector<CDiagrama> boards = RandomPositions(ending, 40, 13);
    CTempFolder folder;
    LinkOthers(folder, name);
    std::mt19937 rng(std::hash<std::string>()(name) & 0xFFFF);
    CTally t;
    const int kTrials = 150;
    for (int trial = 0; trial < kTrials; trial++) {
        std::vector<u8> damaged = bytes;
        const int changes = 1 + int(rng() % 8);
        const u64 head = std::min<u64>(bytes.size(), 1024);
        for (int c = 0; c < changes; c++) {
            const u64 at = 4 + rng() % ((trial % 3 ? head : bytes.size()) - 4);
            damaged[at] = trial % 5 == 0 ? u8(damaged[at] ^ (1u << (rng() % 8))) : u8(rng());
        }
        folder.Write(name, damaged);
        ProbeAll(folder.Path(), boards, t);
    }
    EXPECT_EQ(t.trials, kTrials);
    // Some damage is caught, and some leaves answers (a changed value in a
    // block cannot be told from a true one).
    EXPECT_GT(t.refusals, 0);
    EXPECT_GT(t.answers, 0);
}

INSTANTIATE_TEST_SUITE_P(Tables, Fuzz,
                         testing::Values("KQvK.rtbw", "KQvK.rtbz", "KRvKP.rtbw", "KRvKP.rtbz", "KNvKN.rtbw",
                                         "KBBvK.rtbz", "KPvK.rtbz"),
                         [](const testing::TestParamInfo<const char*>& info) {
                             std::string s = info.param;
                             for (char& c : s)
                                 if (c == '.') c = '_';
                             return s;
                         });

}  // namespace
