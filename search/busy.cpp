#include "search/busy.h"

#include <cstring>

// Every thread reads and writes the slots without a lock, each word whole
// (a relaxed atomic): a lost or stale mark only moves one search of a move
// earlier or later, never changes what it finds.
static inline u64 Get(const u64& w) { return __atomic_load_n(&w, __ATOMIC_RELAXED); }
static inline void Put(u64& w, u64 v) { __atomic_store_n(&w, v, __ATOMIC_RELAXED); }

CBusyMoves::CBusyMoves() { memset(slots_, 0, sizeof slots_); }

bool CBusyMoves::Busy(u64 moveKey) const {
    const u64* s = slots_[moveKey & (kSlots - 1)];
    for (int i = 0; i < kWays; i++)
        if (Get(s[i]) == moveKey) return true;
    return false;
}

void CBusyMoves::Starting(u64 moveKey) {
    u64* s = slots_[moveKey & (kSlots - 1)];
    for (int i = 0; i < kWays; i++) {
        const u64 v = Get(s[i]);
        if (v == moveKey) return;
        if (v == 0) {
            Put(s[i], moveKey);
            return;
        }
    }
    Put(s[0], moveKey);
}

void CBusyMoves::Finished(u64 moveKey) {
    u64* s = slots_[moveKey & (kSlots - 1)];
    for (int i = 0; i < kWays; i++)
        if (Get(s[i]) == moveKey) Put(s[i], 0);
}
