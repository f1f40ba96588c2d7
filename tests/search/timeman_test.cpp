// The time budget of a search from the side to move's clock, and the clock
// a search's limits start: when its budget counts as spent.
#include <gtest/gtest.h>

#include <climits>

#include "search/limits.h"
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

// Both questions, between iterations and in the node poll, see the budget
// spent from the moment the limits say, for the side the clock is started
// for; pondering spends none of it before "ponderhit", which restarts the
// count. The margins are seconds, far beyond what load delays a check.
TEST(TimeManager, StopsOnceTheBudgetIsSpent) {
    const s64 kNoGoTime = -1;  // goTime 0: the clock counts from its start
    const struct {
        const char* what;
        int moveTime, whiteTime, blackTime;
        bool ponder;
        s64 sinceGo;  // ms between the "go" and the start of the clock
        int side;
        bool ponderHit;
        bool stops;
    } cases[] = {
        {"movetime spent", 1000, 0, 0, false, 5000, blanco, false, true},
        {"movetime left", 100000, 0, 0, false, 5000, blanco, false, false},
        {"counted from the start without a goTime", 1000, 0, 0, false, kNoGoTime, blanco, false, false},
        {"no time limit", 0, 0, 0, false, 5000, blanco, false, false},
        {"white's clock for white", 0, 600000, 1, false, 5000, blanco, false, false},
        {"black's clock for black", 0, 600000, 1, false, 5000, negro, false, true},
        {"pondering, no ponderhit", 1000, 0, 0, true, 5000, blanco, false, false},
        {"pondering, counted from the ponderhit", 1000, 0, 0, true, 5000, blanco, true, false},
    };
    for (const auto& c : cases) {
        CLimits limits;
        limits.clock.moveTime = c.moveTime;
        limits.clock.time[blanco] = c.whiteTime;
        limits.clock.time[negro] = c.blackTime;
        limits.clock.timeGiven[blanco] = limits.clock.timeGiven[negro] = c.whiteTime > 0;
        limits.ponder = c.ponder;
        limits.goTime = c.sinceGo == kNoGoTime ? 0 : ClockMs() - c.sinceGo;
        CTimeManager clock;
        clock.Start(limits, c.side, 0);
        if (c.ponderHit) clock.PonderHit();
        EXPECT_EQ(clock.StopSoft(), c.stops) << c.what;
        EXPECT_EQ(clock.StopHard(), c.stops) << c.what;
    }
}

}  // namespace
