#include "search/hash.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

const int kBucketBytes = 64;
const int kMinBuckets = 65535;

// Room for a 64-byte aligned run of n + 1 buckets, wherever the heap puts it,
// already zeroed: a large block then comes as untouched zero pages, so a big
// table costs memory only as the search fills it. Null when the size does not
// fit the address space or the heap refuses it.
void* AllocateBlock(int n, HashEntry** aligned) {
    u64 bytes = (u64(n) + 2) * kBucketBytes;
    if (bytes > u64(SIZE_MAX)) return nullptr;
    void* raw = std::calloc(size_t(bytes), 1);
    if (!raw) return nullptr;
    uintptr_t p = (reinterpret_cast<uintptr_t>(raw) + kBucketBytes - 1) & ~uintptr_t(kBucketBytes - 1);
    *aligned = reinterpret_cast<HashEntry*>(p);
    return raw;
}

}  // namespace

CHashTable::CHashTable() : numBuckets(kMinBuckets), buckets(nullptr), raw(nullptr), generation(0) {
    raw = AllocateBlock(numBuckets, &buckets);
    // Without the four megabytes of the smallest table there is no engine.
    if (!raw) std::abort();
}

CHashTable::~CHashTable() { std::free(raw); }

// A fresh zeroed block in place of the old one: for a large table this costs
// no pass over memory. False, with the old block kept, when it cannot be had.
bool CHashTable::Replace(int n) {
    HashEntry* aligned = nullptr;
    void* block = AllocateBlock(n, &aligned);
    if (!block) return false;
    std::free(raw);
    raw = block;
    buckets = aligned;
    numBuckets = n;
    return true;
}

void CHashTable::Clear() {
    if (!Replace(numBuckets)) std::memset(buckets, 0, size_t(numBuckets) * kBucketBytes);
    generation = 0;
}

// A size that cannot be had keeps the table that works, cleared.
void CHashTable::Resize(int megabytes) {
    if (megabytes < kMinHashMegabytes) megabytes = kMinHashMegabytes;
    if (megabytes > kMaxHashMegabytes) megabytes = kMaxHashMegabytes;
    u64 count = (u64(megabytes) << 20) / kBucketBytes;
    int n = count <= u64(kMinBuckets) ? kMinBuckets : int(count - 1);
    if (n == numBuckets || !Replace(n)) {
        Clear();
        return;
    }
    generation = 0;
}

void CHashTable::NewSearch() {
    generation++;
    if (generation > 6) generation = 1;
}

// Every thread of a search reads and writes the table at once, without a
// lock. Each word is read and written whole, as a relaxed atomic (a plain
// move on the processors this runs on), so there is no data race; an entry
// may still mix the words of two writers. Such an entry is harmless: its
// move goes through the picker's check before it is played, and its data
// word is a whole one that some search stored, so score and depth stay in
// range.
static inline u32 Get(const u32& w) { return __atomic_load_n(&w, __ATOMIC_RELAXED); }
static inline void Put(u32& w, u32 v) { __atomic_store_n(&w, v, __ATOMIC_RELAXED); }

// The entry of the key, or a reserved one; null when the bucket is full with
// entries of this search (unless a store may replace the shallowest of them).
// Entry 0 of bucket 0 is never handed out.
HashEntry* CHashTable::Find(u64 key, bool storing) {
    const u32 low = u32(key);
    const u32 high = u32(key >> 32);
    HashEntry* bucket = buckets + 4 * (key % u64(numBuckets));
    HashEntry* victim = nullptr;
    int best = -1;
    for (int k = 0; k < 4; k++) {
        HashEntry* e = bucket + k;
        const int g = HashGeneration(Get(e->data));
        if (Get(e->keyLow) == low && Get(e->keyHigh) == high) {
            if (g != generation) {
                Put(e->data, kHashVoided);
                Put(e->move, 0);
            }
            return e == buckets ? nullptr : e;
        }
        if (g > best && g != generation) {
            victim = e;
            best = g;
        }
    }
    if (!victim) {
        if (!storing || !replaceShallowest) return nullptr;
        victim = bucket;
        for (int k = 1; k < 4; k++)
            if (HashDepth(Get(bucket[k].data)) < HashDepth(Get(victim->data))) victim = bucket + k;
    }
    Put(victim->keyLow, low);
    Put(victim->keyHigh, high);
    Put(victim->data, 0);
    Put(victim->move, 0);
    return victim == buckets ? nullptr : victim;
}

void CHashTable::Probe(u64 key, u32& data, u32& move) {
    HashEntry* e = Find(key, false);
    if (!e) return;
    move = Get(e->move);
    data = Get(e->data) & ((1u << kHashGenerationShift) - 1);
}

void CHashTable::Store(u64 key, u32 data, u32 move) {
    HashEntry* e = Find(key, true);
    if (!e) return;
    Put(e->keyLow, u32(key));
    Put(e->keyHigh, u32(key >> 32));
    Put(e->move, move);
    const u32 old = Get(e->data);
    if (HashDepth(data) < HashDepth(old) && old != kHashVoided) return;
    Put(e->data, data | (u32(generation) << kHashGenerationShift));
}

// Bucket 0 is skipped: its first entry never holds data.
int CHashTable::HashFull() const {
    const int kSampleBuckets = 250;
    int used = 0;
    for (int b = 1; b <= kSampleBuckets; b++)
        for (int k = 0; k < 4; k++) {
            const u32 data = Get(buckets[4 * b + k].data);
            if (data != 0 && HashGeneration(data) == generation) used++;
        }
    return used;
}
