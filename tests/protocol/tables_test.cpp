// The table printer: the slider tables written to the log file as source text.
#include <gtest/gtest.h>

#include <string>

#include "protocol/output.h"
#include "protocol/tables.h"
#include "tests/protocol/log_folder.h"

namespace {

using PrintTables = CarpetaDeLog;

// The printer writes to the log file only, and leaves the log switched off.
TEST_F(PrintTables, WritesTheTablesAsSourceText) {
    printTables();
    EXPECT_EQ(logOn, 0);
    const std::string text = LeeLog();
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
