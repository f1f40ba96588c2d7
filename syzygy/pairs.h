// The compressed values of one table (one side to move, one leading-pawn
// file): blocks of Huffman-coded symbols, each symbol a pair of smaller
// symbols or one value. Everything read from the file is checked against
// its size when the description is read, and every index the decoder works
// out from the file's contents is checked again before it is used, so a
// damaged file gives a refusal, or a wrong value, never a read past its end.
#pragma once
#include <string>
#include <vector>

#include "board/types.h"
#include "syzygy/file.h"

// The longest code the decoder's 64-bit window can hold with 32 bits to spare.
const int kTbMaxCodeLength = 32;

struct CTbPairs {
    u8 flags = 0;
    // One value for every index: the stream has no blocks.
    bool constant = false;
    u32 constantValue = 0;
    bool wdl = true;  // values are bytes (WDL) or 12 bits (DTZ)

    int blockBits = 0, indexBits = 0;
    u32 realBlocks = 0, numBlocks = 0;
    u64 entries = 0, numIndices = 0;  // values in the stream, entries of the index table
    int minLength = 0, lengths = 0;   // shortest code, and the number of code lengths
    u64 base[kTbMaxCodeLength];       // lowest left-aligned code of each length
    u64 offsets = 0;                  // file offset of the first symbol of each length (16 bits each)
    u64 symbols = 0;                  // file offset of the symbols' three-byte pairs
    u32 numSymbols = 0;
    std::vector<u32> symbolLength;    // values a symbol stands for, less one

    // The three areas, placed by the table's reader after every description.
    u64 indexTable = 0, sizeTable = 0, data = 0;
    u64 IndexTableBytes() const { return constant ? 0 : 6 * numIndices; }
    u64 SizeTableBytes() const { return constant ? 0 : 2 * u64(numBlocks); }
    u64 DataBytes() const { return constant ? 0 : u64(realBlocks) << blockBits; }
};

// Reads the description at pos for a stream of `entries` values; on success
// next is the offset after it. False with a reason for a damaged one.
bool ReadPairs(const CTbFile& f, u64 pos, u64 entries, bool wdl, CTbPairs& p, u64& next, std::string& reason);

// The value stored at idx, or -1 when the file turns out damaged there.
int DecodePairs(const CTbFile& f, const CTbPairs& p, u64 idx);
