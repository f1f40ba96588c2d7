// Transposition table of 64-byte buckets holding four 16-byte entries, and
// the killer-move table.
#pragma once
#include "board/types.h"

struct HashEntry {
    u32 keyLow;
    u32 keyHigh;
    u32 data;  // 0-15 score, 16 upper bound, 17 lower bound, 20-27 depth, 28-31 generation
    u32 move;
};
static_assert(sizeof(HashEntry) == 16, "an entry is 16 bytes");

const u32 HASH_UPPER = 1u << 16;
const u32 HASH_LOWER = 1u << 17;
const u32 HASH_VOIDED = 30000;  // data of an entry found holding an older search's key

class CHashTable {
public:
    int numBuckets;
    HashEntry* buckets;  // aligned to 64 bytes inside raw
    void* raw;
    int killers[100][2][2];
    int killerSlot;
    int generation;

    CHashTable();
    ~CHashTable();
    CHashTable(const CHashTable&) = delete;
    CHashTable& operator=(const CHashTable&) = delete;

    void Clear();
    // Clamped to 4..8192 megabytes; when the new block cannot be had, the old
    // table stays (cleared, as after any resize).
    void Resize(int megabytes);
    void NewSearch();
    // Leaves data and move untouched when it yields no entry.
    void Probe(u64 key, int& data, int& move);
    void Store(u64 key, int data, int move);
    void StoreKiller(int ply, int color, int move);
    int GetKiller(int ply, int color, int slot) const;
    // Permille of the table holding data of the current search, from a
    // sample of its first thousand entries, as UCI's "hashfull" reports it.
    int HashFull() const;

private:
    HashEntry* Find(u64 key);
    bool Replace(int n);
};
