#include <gtest/gtest.h>

#include "search/killers.h"

namespace {

TEST(Killers, SlotsAlternateThroughASharedCounter) {
    CKillers k;
    const u32 weight = ConPeso(0, 200);
    k.Store(5, 1, weight | 0x1234);
    EXPECT_EQ(k.Get(5, 1, 1), 0x1234u);  // slot 1 first, weight bits cleared
    k.Store(5, 1, 0x1234);               // already there: nothing changes
    k.Store(5, 1, 0x2222);
    EXPECT_EQ(k.Get(5, 1, 0), 0x2222u);
    k.Store(5, 1, 0x3333);
    EXPECT_EQ(k.Get(5, 1, 0), 0x2222u);
    EXPECT_EQ(k.Get(5, 1, 1), 0x3333u);
    // The counter is shared: a store at another ply or colour takes the next slot.
    k.Store(9, 0, 0x4444);
    EXPECT_EQ(k.Get(9, 0, 0), 0x4444u);
    EXPECT_EQ(k.Get(9, 0, 1), 0u);
    EXPECT_EQ(k.Get(5, 0, 0), 0u);
}

// Clearing forgets the moves but not the counter: the next store goes on
// alternating from where it was.
TEST(Killers, ClearKeepsTheCounter) {
    CKillers k;
    k.Store(3, 0, 0x100);  // slot 1
    k.Clear();
    EXPECT_EQ(k.Get(3, 0, 0), 0u);
    EXPECT_EQ(k.Get(3, 0, 1), 0u);
    k.Store(3, 0, 0x200);
    EXPECT_EQ(k.Get(3, 0, 0), 0x200u);
}

}  // namespace
