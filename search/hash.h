// Transposition table of 64-byte buckets holding four 16-byte entries.
#pragma once
#include <cassert>

#include "board/types.h"

struct HashEntry {
    u32 keyLow;
    u32 keyHigh;
    u32 data;  // 0-15 score, 16 upper bound, 17 lower bound, 20-27 depth, 28-31 generation
    u32 move;
};
static_assert(sizeof(HashEntry) == 16, "an entry is 16 bytes");

// The data word: the score in bits 0-15, the bound in 16-17, the depth in
// 20-27 and the generation of the search that wrote it in 28-31. Bits 18-19
// are never set, so the depth may be read as bits 18-27 or 20-27 alike.
const u32 kHashUpper = 1u << 16;  // the true score is at most the stored one
const u32 kHashLower = 1u << 17;  // the true score is at least the stored one
const u32 kHashExact = kHashUpper | kHashLower;
const int kHashDepthShift = 20;
const int kHashGenerationShift = 28;
// The data of an entry found holding an older search's key: its data is
// discarded, its generation field is 0. (0 itself means reserved, no data.)
const u32 kHashVoided = 30000;

// Scores stay within -30000..30000 and depths below 256, so both fit their fields.
inline u32 HashData(int score, u32 bound, int depth) {
    assert(depth >= 0 && depth < 256);
    return u32(depth) << kHashDepthShift | bound | (u32(score) & 0xFFFF);
}
inline int HashScore(u32 data) { return s16(data & 0xFFFF); }
inline u32 HashBound(u32 data) { return data & kHashExact; }
inline int HashDepth(u32 data) { return int((data >> kHashDepthShift) & 0xFF); }
// Bits 28-31 read as a signed 4-bit number.
inline int HashGeneration(u32 data) { return int32_t(data) >> kHashGenerationShift; }

// The sizes the "Hash" option allows, in megabytes, and the one a game
// starts with (the one the option line announces: clients that never send
// the option rely on it).
const int kMinHashMegabytes = 4;
const int kMaxHashMegabytes = 8192;
const int kDefaultHashMegabytes = 32;

class CHashTable {
public:
    int numBuckets;
    HashEntry* buckets;  // aligned to 64 bytes inside raw
    void* raw;
    int generation;

    CHashTable();
    ~CHashTable();
    CHashTable(const CHashTable&) = delete;
    CHashTable& operator=(const CHashTable&) = delete;

    void Clear();
    // Clamped to kMinHashMegabytes..kMaxHashMegabytes; when the new block cannot be had, the old
    // table stays (cleared, as after any resize).
    void Resize(int megabytes);
    void NewSearch();
    // Leaves data and move untouched when it yields no entry; data comes
    // without its generation bits.
    void Probe(u64 key, u32& data, u32& move);
    // data as HashData makes it; a shallower result never replaces a deeper
    // one of the same search, but its move does.
    void Store(u64 key, u32 data, u32 move);
    // Permille of the table holding data of the current search, from a
    // sample of its first thousand entries, as UCI's "hashfull" reports it.
    int HashFull() const;

    // Off: a bucket full of this search's entries takes no new key, as one
    // search of one line on one thread has always had it. On (several
    // threads or several root lines fill the table many times faster): a
    // store then takes the place of the bucket's shallowest entry, so that
    // the table keeps up with the search.
    bool replaceShallowest = false;

private:
    HashEntry* Find(u64 key, bool storing);
    bool Replace(int n);
};
