/*
 * Keeps position keys in order and answers lookups by a linear scan, behind a one-hash filter once
 * indexed.
 */
#include "search/record.h"

#include <cstring>

namespace {
// A key's bit in the filter, from a multiplicative hash of all its bits.
inline u32 FilterBit(u64 key) { return u32((key * 0x9E3779B97F4A7C15ull) >> 52); }
}  // namespace

CGameRecord::CGameRecord() : count(0), indexed_(false) {
    memset(keys, 0, sizeof keys);
    memset(filter_, 0, sizeof filter_);
}

void CGameRecord::Restart(u64 key) {
    count = 0;
    keys[0] = key;
}

void CGameRecord::Add(u64 key) {
    // At count 1023 the keys shift down one and count stays 1023.
    if (count + 1 >= kGameKeys) {
        memmove(keys, keys + 1, sizeof(u64) * (kGameKeys - 1));
        keys[kGameKeys - 1] = key;
        count = kGameKeys - 1;
        return;
    }
    keys[++count] = key;
}

void CGameRecord::Index() {
    memset(filter_, 0, sizeof filter_);
    for (int i = 0; i < count; i++) {
        const u32 bit = FilterBit(keys[i]);
        // Bit 130 of 4096, say, is bit 2 of word 2.
        filter_[bit >> 6] |= u64(1) << (bit & 63);
    }
    indexed_ = true;
}

bool CGameRecord::Before(u64 key) const {
    if (indexed_) {
        const u32 bit = FilterBit(key);
        // A clear bit proves absence; a set one may be a collision.
        if (!((filter_[bit >> 6] >> (bit & 63)) & 1)) return false;
    }
    for (int i = 0; i < count; i++)
        if (keys[i] == key) return true;
    return false;
}
