#include <gtest/gtest.h>

#include <cstdint>

#include "search/hash.h"

namespace {

const u32 kNone = 0xDEADBEEF;  // what Probe leaves alone when it yields nothing

// The i-th key that falls into bucket b of a table of n buckets.
// The multiplier spreads the keys over both key words.
u64 KeyIn(int n, int b, int i) { return u64(b) + u64(n) * (u64(i + 1) * 0x9E3779B1ull); }

struct Probed {
    u32 data, move;
};

Probed ProbeOf(CHashTable& t, u64 key) {
    Probed p{kNone, kNone};
    t.Probe(key, p.data, p.move);
    return p;
}

// Written out by hand rather than with HashData, so that the field layout is checked too.
u32 Data(int depth, u32 flags, int score) { return (u32(depth) << 20) | flags | (u32(score) & 0xFFFF); }

class HashTest : public ::testing::Test {
protected:
    void SetUp() override {
        t.Clear();
        t.NewSearch();
    }
    CHashTable t;
};

TEST_F(HashTest, BucketsAreAlignedAndSized) {
    EXPECT_EQ(t.numBuckets, 65535);
    EXPECT_EQ(reinterpret_cast<uintptr_t>(t.buckets) % 64, 0u);
    EXPECT_GE(reinterpret_cast<char*>(t.buckets), static_cast<char*>(t.raw));
    EXPECT_LT(reinterpret_cast<char*>(t.buckets), static_cast<char*>(t.raw) + 64);
}

TEST_F(HashTest, ProbeReservesAnEntryExceptEntryZero) {
    u64 key = KeyIn(t.numBuckets, 17, 0);
    Probed p = ProbeOf(t, key);
    EXPECT_EQ(p.data, 0u);
    EXPECT_EQ(p.move, 0u);
    HashEntry& e = t.buckets[4 * 17];
    EXPECT_EQ(e.keyLow, u32(key));
    EXPECT_EQ(e.keyHigh, u32(key >> 32));

    // Bucket 0, entry 0: the key is put there but nothing is reported or kept.
    u64 zero = KeyIn(t.numBuckets, 0, 3);
    p = ProbeOf(t, zero);
    EXPECT_EQ(p.data, kNone);
    EXPECT_EQ(p.move, kNone);
    EXPECT_EQ(t.buckets[0].keyLow, u32(zero));
    t.Store(zero, Data(5, kHashLower, 100), 1234);
    // Found again with generation 0 it is voided, and the store writes nothing.
    EXPECT_EQ(t.buckets[0].data, kHashVoided);
    EXPECT_EQ(t.buckets[0].move, 0u);
    // Entry 0 stays the bucket's first victim, so the next key lands there too.
    u64 other = KeyIn(t.numBuckets, 0, 4);
    t.Store(other, Data(5, kHashLower, 100), 1234);
    EXPECT_EQ(t.buckets[0].keyLow, u32(other));
    EXPECT_EQ(ProbeOf(t, other).data, kNone);
}

TEST_F(HashTest, StoreKeepsDeeperDataOfTheSameSearch) {
    u64 key = KeyIn(t.numBuckets, 99, 0);
    t.Store(key, Data(6, kHashLower, -50), 111);
    t.Store(key, Data(5, kHashUpper, 70), 222);  // shallower: only the move changes
    Probed p = ProbeOf(t, key);
    EXPECT_EQ(p.data, Data(6, kHashLower, -50));
    EXPECT_EQ(p.move, 222u);
    t.Store(key, Data(6, kHashUpper | kHashLower, 30), 333);  // equal depth replaces
    p = ProbeOf(t, key);
    EXPECT_EQ(p.data, Data(6, kHashUpper | kHashLower, 30));
    EXPECT_EQ(p.move, 333u);
    // The generation sits in bits 28-31 of the stored word but is not reported.
    EXPECT_EQ(t.buckets[4 * 99].data >> 28, u32(t.generation));
    // A negative score is kept as 16-bit two's complement.
    EXPECT_EQ(s16(p.data & 0xFFFF), 30);
    t.Store(key, Data(7, kHashLower, -29990), 1);
    EXPECT_EQ(s16(ProbeOf(t, key).data & 0xFFFF), -29990);
}

TEST_F(HashTest, OlderSearchEntryIsVoidedThenOverwritten) {
    t.NewSearch();
    t.NewSearch();
    ASSERT_EQ(t.generation, 3);
    u64 key = KeyIn(t.numBuckets, 500, 2);
    t.Store(key, Data(9, kHashLower, 10), 77);
    t.NewSearch();
    Probed p = ProbeOf(t, key);
    EXPECT_EQ(p.data, kHashVoided);
    EXPECT_EQ(p.move, 0u);
    t.Store(key, Data(1, kHashUpper, -3), 88);  // shallower, but over voided data
    p = ProbeOf(t, key);
    EXPECT_EQ(p.data, Data(1, kHashUpper, -3));
    EXPECT_EQ(p.move, 88u);
}

TEST_F(HashTest, FullBucketOfThisSearchRefusesNewKeys) {
    for (int i = 0; i < 4; i++) t.Store(KeyIn(t.numBuckets, 321, i), Data(3, kHashLower, i), 10 + i);
    u64 fifth = KeyIn(t.numBuckets, 321, 4);
    t.Store(fifth, Data(20, kHashLower, 5), 99);
    EXPECT_EQ(ProbeOf(t, fifth).data, kNone);
    for (int i = 0; i < 4; i++) {
        Probed p = ProbeOf(t, KeyIn(t.numBuckets, 321, i));
        EXPECT_EQ(p.data, Data(3, kHashLower, i));
        EXPECT_EQ(p.move, u32(10 + i));
    }
    // In the next search every entry is a candidate victim again.
    t.NewSearch();
    t.Store(fifth, Data(2, kHashLower, 5), 99);
    EXPECT_EQ(ProbeOf(t, fifth).data, Data(2, kHashLower, 5));
}

// The victim is the entry with the highest generation number that is not the
// current one, the earlier on ties; so after the counter wraps from 6 to 1,
// generation 6 goes before generation 1.
TEST_F(HashTest, VictimIsHighestOtherGeneration) {
    const int b = 1000;
    HashEntry* e = t.buckets + 4 * b;
    const int gens[4] = {6, 2, 6, 1};
    for (int k = 0; k < 4; k++) {
        u64 key = KeyIn(t.numBuckets, b, k);
        e[k].keyLow = u32(key);
        e[k].keyHigh = u32(key >> 32);
        e[k].data = Data(4, kHashLower, k) | (u32(gens[k]) << 28);
        e[k].move = 50 + k;
    }
    t.generation = 1;
    u64 fresh = KeyIn(t.numBuckets, b, 9);
    t.Store(fresh, Data(1, kHashUpper, 0), 5);
    EXPECT_EQ(e[0].keyLow, u32(fresh));
    t.Store(KeyIn(t.numBuckets, b, 10), Data(1, kHashUpper, 0), 6);
    EXPECT_EQ(e[2].keyLow, u32(KeyIn(t.numBuckets, b, 10)));
    t.Store(KeyIn(t.numBuckets, b, 11), Data(1, kHashUpper, 0), 7);
    EXPECT_EQ(e[1].keyLow, u32(KeyIn(t.numBuckets, b, 11)));
    // Only entry 3 is left, and it belongs to the current generation 1.
    u64 last = KeyIn(t.numBuckets, b, 12);
    t.Store(last, Data(1, kHashUpper, 0), 8);
    EXPECT_EQ(ProbeOf(t, last).data, kNone);
    EXPECT_EQ(e[3].move, 53u);
}

TEST_F(HashTest, GenerationsCycleOneToSix) {
    t.Clear();
    EXPECT_EQ(t.generation, 0);
    for (int i = 1; i <= 6; i++) {
        t.NewSearch();
        EXPECT_EQ(t.generation, i);
    }
    t.NewSearch();
    EXPECT_EQ(t.generation, 1);
}

TEST_F(HashTest, ClearForgetsEverything) {
    u64 key = KeyIn(t.numBuckets, 42, 0);
    t.Store(key, Data(8, kHashLower, 1), 9);
    t.Clear();
    t.NewSearch();
    EXPECT_EQ(ProbeOf(t, key).data, 0u);
}

// One packing of the data word and one reading of each field.
TEST(HashData, FieldsRoundTrip) {
    const struct {
        int score;
        u32 bound;
        int depth;
    } cases[] = {{0, kHashUpper, 0}, {-29999, kHashLower, 1}, {29999, kHashExact, 255}, {-1, kHashUpper, 131}};
    for (const auto& c : cases) {
        const u32 d = HashData(c.score, c.bound, c.depth);
        EXPECT_EQ(d, Data(c.depth, c.bound, c.score));
        EXPECT_EQ(HashScore(d), c.score);
        EXPECT_EQ(HashBound(d), c.bound);
        EXPECT_EQ(HashDepth(d), c.depth);
        // Bits 18-19 stay clear, so the ten bits from 18 on hold the depth too.
        EXPECT_EQ((d >> 18) & 0x3FF, u32(c.depth) << 2);
        EXPECT_EQ(HashGeneration(d | (6u << 28)), 6);
    }
    EXPECT_EQ(HashGeneration(0xF0000000u), -1);
    EXPECT_EQ(HashDepth(kHashVoided), 0);
}

TEST(HashResize, BucketCountsAndClamping) {
    CHashTable t;
    const struct {
        int megabytes, buckets;
    } cases[] = {{0, 65535}, {1, 65535}, {3, 65535}, {4, 65535}, {-5, 65535}, {8, 131071}, {32, 524287}, {16, 262143}};
    for (const auto& c : cases) {
        t.Resize(c.megabytes);
        EXPECT_EQ(t.numBuckets, c.buckets) << c.megabytes << " MB";
        EXPECT_EQ(reinterpret_cast<uintptr_t>(t.buckets) % 64, 0u);
        EXPECT_EQ(t.generation, 0);
    }
    // Beyond the announced 8192 megabytes the size is clamped; a heap that
    // refuses that much leaves the table as it was.
    t.Resize(32);
    t.Resize(2147483647);
    EXPECT_TRUE(t.numBuckets == (8192 << 14) - 1 || t.numBuckets == 524287) << t.numBuckets;
    t.Resize(32);
    ASSERT_EQ(t.numBuckets, 524287);
    // The whole new array is usable: the last bucket takes keys.
    t.NewSearch();
    u64 key = KeyIn(t.numBuckets, t.numBuckets - 1, 0);
    t.Store(key, Data(2, kHashLower, 7), 3);
    u32 data = kNone, move = kNone;
    t.Probe(key, data, move);
    EXPECT_EQ(data, Data(2, kHashLower, 7));
}

}  // namespace
