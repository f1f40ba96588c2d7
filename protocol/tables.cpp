/*
 * Appends the slider lookup tables to the log as C array definitions. The u64 tables go through
 * LogMasks or LogRows, by shape; firstRankAttacks is written inline because its byte-sized entries
 * suit neither helper.
 */
#include "protocol/tables.h"

#include "board/bitboard.h"
#include "protocol/output.h"

namespace {

void LogMasks(const char* header, const u64 (&table)[64]) {
    Log("%s", header);
    // Zero padding keeps the low half in place: halves 1 and 2 give 0x0000000100000002ull.
    for (int sq = 0; sq < 64; sq++) Log("\t 0x%08x%08xull,\n", Hi(table[sq]), Lo(table[sq]));
    Log("};\n");
}

void LogRows(const char* header, const u64 (&table)[64][8]) {
    Log("%s", header);
    for (int occ = 0; occ < 64; occ++) {
        Log("\t{ ");
        for (int file = 0; file < 8; file++) Log("0x%08x%08xull,", Hi(table[occ][file]), Lo(table[occ][file]));
        Log("},\n");
    }
    Log("};\n");
}

}  // namespace

// The tables are the compiler's, built from their rules, so what is written
// is what the lookups use.
void printTables() {
    // Log returns at once while logOn is 0, so this must come before the first header.
    logOn = 1;
    LogMasks("const u64 diagonalMask[64] = { \n", diagonalMask);
    LogMasks("const u64 antidiagMask[64] = { \n", antidiagMask);
    Log("const u8 firstRankAttacks[64][8] = { // [occ64][file] \n");
    for (int occ = 0; occ < 64; occ++) {
        Log("\t{  // occ == %d \n", occ);
        for (int file = 0; file < 8; file++) Log("0x%02x,", firstRankAttacks[occ][file]);
        Log("\t},\n");
    }
    Log("};\n");
    LogRows("const u64 fillUpAttacks[64][8] = { // [occ64][file] \n", fillUpAttacks);
    LogRows("const u64 aFileAttacks[64][8] = { // [occ64][file] \n", aFileAttacks);
    logOn = 0;
}
