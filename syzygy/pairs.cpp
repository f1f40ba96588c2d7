#include "syzygy/pairs.h"

#include <algorithm>

namespace {

// A symbol's right half has this value when the symbol is a single value.
const u32 kLeafMark = 0x0FFF;
// Values a symbol can stand for, past which the count is kept at this bound:
// a block holds at most 65536 values, so nothing larger is ever compared.
const u32 kSymbolLengthCap = 1u << 30;

u32 Left(const u8* w) { return u32(w[0]) | (u32(w[1] & 0x0F) << 8); }
u32 Right(const u8* w) { return (u32(w[2]) << 4) | (u32(w[1]) >> 4); }

// Every symbol's length, children before parents, without recursion (a
// damaged file could chain thousands of symbols); false for a symbol that
// names one outside the table or contains itself.
bool SymbolLengths(const CTbFile& f, CTbPairs& p) {
    const u8* pat = f.Data() + p.symbols;
    const u32 n = p.numSymbols;
    p.symbolLength.assign(n, 0);
    std::vector<u8> state(n, 0);  // 0 not seen, 1 open, 2 done
    std::vector<u32> stack;
    for (u32 root = 0; root < n; root++) {
        if (state[root]) continue;
        stack.push_back(root);
        while (!stack.empty()) {
            const u32 s = stack.back();
            const u8* w = pat + 3 * u64(s);
            if (state[s] == 2) {
                stack.pop_back();
                continue;
            }
            if (Right(w) == kLeafMark) {
                state[s] = 2;
                stack.pop_back();
                continue;
            }
            const u32 a = Left(w), b = Right(w);
            if (a >= n || b >= n) return false;
            if (state[s] == 0) {
                state[s] = 1;
                for (u32 c : {a, b}) {
                    if (state[c] == 1) return false;
                    if (state[c] == 0) stack.push_back(c);
                }
                continue;
            }
            if (state[a] != 2 || state[b] != 2) return false;
            const u64 len = u64(p.symbolLength[a]) + p.symbolLength[b] + 1;
            p.symbolLength[s] = u32(std::min<u64>(len, kSymbolLengthCap));
            state[s] = 2;
            stack.pop_back();
        }
    }
    return true;
}

}  // namespace

bool ReadPairs(const CTbFile& f, u64 pos, u64 entries, bool wdl, CTbPairs& p, u64& next, std::string& reason) {
    const u8* d = f.Data();
    p = CTbPairs();
    p.wdl = wdl;
    p.entries = entries;
    reason = "damaged compression header";
    if (!f.Holds(pos, 2)) return false;
    p.flags = d[pos];
    if (p.flags & 0x80) {
        // Every position has the same value; a DTZ stream's is 0, read
        // through its map.
        p.constant = true;
        p.constantValue = wdl ? d[pos + 1] : 0;
        next = pos + 2;
        return true;
    }
    if (!f.Holds(pos, 12)) return false;
    p.blockBits = d[pos + 1];
    p.indexBits = d[pos + 2];
    p.realBlocks = ReadLe32(d + pos + 4);
    const u64 blocks = u64(p.realBlocks) + d[pos + 3];
    const int maxLength = d[pos + 8];
    p.minLength = d[pos + 9];
    if (p.blockBits < 3 || p.blockBits > 30 || p.indexBits < 1 || p.indexBits > 62 || blocks > 0xFFFFFFFFu ||
        p.minLength < 1 || maxLength < p.minLength || maxLength > kTbMaxCodeLength || p.realBlocks == 0)
        return false;
    p.numBlocks = u32(blocks);
    p.lengths = maxLength - p.minLength + 1;
    p.offsets = pos + 10;
    if (!f.Holds(p.offsets, 2 * u64(p.lengths) + 2)) return false;
    p.numSymbols = ReadLe16(d + p.offsets + 2 * u64(p.lengths));
    p.symbols = p.offsets + 2 * u64(p.lengths) + 2;
    if (p.numSymbols == 0 || !f.Holds(p.symbols, 3 * u64(p.numSymbols))) return false;
    next = p.symbols + 3 * u64(p.numSymbols) + (p.numSymbols & 1);

    const u64 mask = (u64(1) << p.indexBits) - 1;
    p.numIndices = (entries >> p.indexBits) + ((entries & mask) != 0);

    if (!SymbolLengths(f, p)) {
        reason = "damaged symbol table";
        return false;
    }
    // Codes are canonical: the lowest code of each length follows from the
    // first symbol of that length and the next.
    p.base[p.lengths - 1] = 0;
    for (int i = p.lengths - 2; i >= 0; i--)
        p.base[i] = (p.base[i + 1] + ReadLe16(d + p.offsets + 2 * u64(i)) - ReadLe16(d + p.offsets + 2 * u64(i + 1))) / 2;
    for (int i = 0; i < p.lengths; i++) p.base[i] <<= 64 - (p.minLength + i);
    return true;
}

int DecodePairs(const CTbFile& f, const CTbPairs& p, u64 idx) {
    if (p.constant) return int(p.constantValue);
    if (idx >= p.entries) return -1;
    const u8* d = f.Data();

    // The index table names the block of every 2^indexBits-th value and the
    // value's place in it; the sizes of the blocks lead from there to idx.
    const u64 main = idx >> p.indexBits;
    s64 lit = s64(idx & ((u64(1) << p.indexBits) - 1)) - (s64(1) << (p.indexBits - 1));
    const u8* entry = d + p.indexTable + 6 * main;
    s64 block = ReadLe32(entry);
    lit += ReadLe16(entry + 4);
    if (block >= s64(p.numBlocks)) return -1;
    const u8* sizes = d + p.sizeTable;
    if (lit < 0) {
        while (lit < 0) {
            if (--block < 0) return -1;
            lit += s64(ReadLe16(sizes + 2 * block)) + 1;
        }
    } else {
        while (lit > s64(ReadLe16(sizes + 2 * block))) {
            lit -= s64(ReadLe16(sizes + 2 * block)) + 1;
            if (++block >= s64(p.numBlocks)) return -1;
        }
    }
    if (block >= s64(p.realBlocks)) return -1;
    const u64 start = p.data + (u64(block) << p.blockBits);
    if (!f.Holds(start, 8)) return -1;
    const u8* ptr = d + start;
    const u8* end = d + f.Size();

    // Symbols one after another until the one that holds the value.
    u64 code = ReadBe64(ptr);
    ptr += 8;
    int spent = 0;  // bits of code taken since the last refill
    u32 sym;
    for (;;) {
        int l = 0;
        while (code < p.base[l])
            if (++l >= p.lengths) return -1;
        const int length = p.minLength + l;
        sym = ReadLe16(d + p.offsets + 2 * u64(l)) + u32((code - p.base[l]) >> (64 - length));
        if (sym >= p.numSymbols) return -1;
        if (lit < s64(p.symbolLength[sym]) + 1) break;
        lit -= s64(p.symbolLength[sym]) + 1;
        code <<= length;
        spent += length;
        if (spent >= 32) {
            spent -= 32;
            if (end - ptr < 4) return -1;
            code |= u64(ReadBe32(ptr)) << spent;
            ptr += 4;
        }
    }

    // Down the symbol's pairs to the value.
    const u8* pat = d + p.symbols;
    while (p.symbolLength[sym]) {
        const u8* w = pat + 3 * u64(sym);
        const u32 a = Left(w);
        if (lit < s64(p.symbolLength[a]) + 1) {
            sym = a;
        } else {
            lit -= s64(p.symbolLength[a]) + 1;
            sym = Right(w);
        }
    }
    const u8* w = pat + 3 * u64(sym);
    return p.wdl ? int(w[0]) : int(Left(w));
}
