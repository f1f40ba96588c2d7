// The time budget of a search from the side to move's clock.
#include <gtest/gtest.h>

#include <climits>

#include "search/timeman.h"

namespace {

struct Case {
    CClockReading clock;  // time, increment, moves to go, move time, time given, overhead
    int budget;
};

void ExpectBudgets(const Case* begin, const Case* end) {
    for (const Case* c = begin; c != end; c++)
        EXPECT_EQ(TimeBudget(c->clock), c->budget)
            << c->clock.time << " " << c->clock.increment << " " << c->clock.movesToGo << " " << c->clock.moveTime
            << " overhead " << c->clock.overhead;
}

TEST(TimeBudget, WithoutOverheadTheClassicAllotment) {
    const Case cases[] = {
        {{60000, 0, 0, 0, true, 0}, 1899},     // 56999 / 30
        {{60000, 1000, 0, 0, true, 0}, 2866},  // (29 * 1000 + 56999) / 30
        {{60000, 0, 1, 0, true, 0}, 56999},    // the last move before the control gets it all
        {{60000, 0, 40, 0, true, 0}, 1899},    // above 30 moves to go counts as 30
        {{60000, 0, -3, 0, true, 0}, 1899},
        {{60000, 0, 10, 0, true, 0}, 5699},
        {{100, 5000, 0, 0, true, 0}, 94},  // never more than what is left
        {{60000, 0, 0, 1000, true, 0}, 1000},
        {{1, 0, 0, 1000, false, 0}, 1000},
        {{0, 0, 0, 0, false, 0}, 0},   // no clock: no limit
        {{10, 0, 0, 0, false, 0}, 0},  // short clock without its keyword: as the clock says
        {{10, 0, 0, 0, true, 0}, 1},   // short clock given: at least a millisecond
        {{-50, 0, 0, 0, true, 0}, 1},
        {{INT_MAX, INT_MAX, 0, 0, true, 0}, int(INT_MAX * 0.95 - 1.0)},
    };
    ExpectBudgets(cases, cases + sizeof cases / sizeof cases[0]);
}

// The overhead comes off the clock before the allotment, so the budget never
// exceeds what is left after it, and a fixed move time is answered within it.
TEST(TimeBudget, OverheadIsKeptBack) {
    const Case cases[] = {
        {{60000, 0, 0, 0, true, 10}, 1899},     // (59990 * 0.95 - 1) / 30 = 1899.6
        {{60000, 0, 1, 0, true, 10}, 56989},    // all of it but the overhead and the reserve
        {{60000, 0, 1, 0, true, 1000}, 56049},  // 59000 * 0.95 - 1
        {{100, 5000, 0, 0, true, 10}, 84},      // (100 - 10) * 0.95 - 1: the increment cannot be spent ahead
        {{2000, 50, 0, 0, true, 100}, 108},     // (29 * 50 + 1804) / 30
        {{10, 0, 0, 0, true, 10}, 1},           // nothing left after the overhead: a millisecond
        {{5, 100, 0, 0, true, 10}, 1},
        {{60000, 0, 0, 1000, true, 10}, 990},   // a fixed time includes the overhead
        {{60000, 0, 0, 1000, true, 999}, 1},
        {{60000, 0, 0, 1000, true, 5000}, 1},
        {{0, 0, 0, 0, false, 10}, 0},           // no clock stays no limit
        {{INT_MAX, 0, 1, 0, true, 5000}, int((INT_MAX - 5000.0) * 0.95 - 1.0)},
    };
    ExpectBudgets(cases, cases + sizeof cases / sizeof cases[0]);
}

}  // namespace
