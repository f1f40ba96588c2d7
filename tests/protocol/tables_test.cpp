// The table printer: the slider tables written to the log file as source text.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "protocol/output.h"
#include "protocol/tables.h"

namespace {

// The printer writes to the log file only: run it in a scratch directory
// that holds the log file's folder, and read the file back.
TEST(PrintTables, WritesTheTablesAsSourceText) {
    char dir[] = "/tmp/varnak-log-XXXXXX";
    ASSERT_NE(mkdtemp(dir), nullptr);
    char old[4096];
    ASSERT_NE(getcwd(old, sizeof old), nullptr);
    ASSERT_EQ(chdir(dir), 0);
    ASSERT_EQ(mkdir("c:", 0700), 0);
    ASSERT_EQ(mkdir("c:/test", 0700), 0);
    printTables();
    EXPECT_EQ(logOn, 0);
    std::string text;
    if (FILE* f = std::fopen(kLogFile, "r")) {
        char buf[4096];
        size_t n;
        while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) text.append(buf, n);
        std::fclose(f);
    }
    std::remove(kLogFile);
    rmdir("c:/test");
    rmdir("c:");
    EXPECT_EQ(chdir(old), 0);
    rmdir(dir);
    ASSERT_FALSE(text.empty());
    EXPECT_EQ(text.rfind("const u64 diagonalMask[64] = { \n\t 0x8040201008040201ull,\n", 0), 0u);
    EXPECT_NE(text.find("const u64 antidiagMask[64] = { \n\t 0x0000000000000001ull,\n"), std::string::npos);
    EXPECT_NE(text.find("const u8 firstRankAttacks[64][8] = { // [occ64][file] \n\t{  // occ == 0 \n0xfe,"),
              std::string::npos);
    EXPECT_NE(text.find("const u64 fillUpAttacks[64][8] = { // [occ64][file] \n\t{ 0xfefefefefefefefeull,"),
              std::string::npos);
    EXPECT_NE(text.find("const u64 aFileAttacks[64][8] = { // [occ64][file] \n\t{ 0x0001010101010101ull,"),
              std::string::npos);
    EXPECT_EQ(text.substr(text.size() - 6), "},\n};\n");
}

}  // namespace
