#include <gtest/gtest.h>

#include "search/busy.h"

namespace {

TEST(BusyMoves, MarkedWhileSearchedAndNotAfter) {
    static CBusyMoves busy;  // a megabyte: not on the stack
    const u64 position = 0x123456789ABCDEF0ull;
    const u64 e2e4 = CBusyMoves::MoveKey(position, HazJugada(12, 28, peon));
    const u64 d2d4 = CBusyMoves::MoveKey(position, HazJugada(11, 27, peon));
    EXPECT_NE(e2e4, d2d4);
    // The weight bits above the move's name make no difference.
    EXPECT_EQ(CBusyMoves::MoveKey(position, ConPeso(HazJugada(12, 28, peon), 300)), e2e4);
    EXPECT_FALSE(busy.Busy(e2e4));
    busy.Starting(e2e4);
    EXPECT_TRUE(busy.Busy(e2e4));
    EXPECT_FALSE(busy.Busy(d2d4));
    busy.Starting(e2e4);  // a second thread on it: still one mark
    busy.Finished(e2e4);
    EXPECT_FALSE(busy.Busy(e2e4));
}

// Five moves in one slot of four ways: the fifth takes the first way's
// place, and every mark still goes when its search ends.
TEST(BusyMoves, AFullSlotLosesItsFirstMark) {
    static CBusyMoves busy;
    const u64 stride = 32768;  // keys this far apart share a slot
    u64 keys[5];
    for (int i = 0; i < 5; i++) keys[i] = 7 + stride * u64(i + 1);
    for (u64 k : keys) busy.Starting(k);
    EXPECT_FALSE(busy.Busy(keys[0]));
    for (int i = 1; i < 5; i++) EXPECT_TRUE(busy.Busy(keys[i])) << i;
    for (u64 k : keys) busy.Finished(k);
    for (u64 k : keys) EXPECT_FALSE(busy.Busy(k));
}

}  // namespace
