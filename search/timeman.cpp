#include "search/timeman.h"

#include <ctime>

#include "search/limits.h"

// Wall-clock time from a monotonic source: a GUI or match runner keeps a
// wall clock, and on a busy machine a process gets less processor time than
// wall time, so a budget in processor time overruns the real clock. A
// monotonic clock never jumps when the system time is set.
s64 ClockMs() {
    timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return s64(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000;
}

int TimeBudget(const CClockReading& clock) {
    // A fixed time a move is answered within that time, overhead included.
    if (clock.moveTime > 0) {
        const int budget = clock.moveTime - clock.overhead;
        return budget > 1 ? budget : 1;
    }
    // Beyond 30 moves to go (or none given) the clock is spread over 30.
    int moves = clock.movesToGo < 1 || clock.movesToGo > 30 ? 30 : clock.movesToGo;
    // The overhead of this move comes off the clock first, or a fixed cost
    // per move beyond a thirtieth of the increment would drain the clock to
    // zero over a game. Then 5 % and a millisecond are kept in hand; the
    // increments still to come are spent in advance, but never more than
    // what is left now.
    double rest = (double(clock.time) - clock.overhead) * 0.95 - 1.0;
    if (!(rest >= 0)) rest = 0;
    double share = ((moves - 1) * double(clock.increment) + rest) / moves;
    if (!(share <= rest)) share = rest;
    int budget = int(share);
    // A clock that is given but nearly empty still needs a limit: 0 would
    // mean thinking without end while the flag falls.
    if (clock.timeGiven && budget < 1) budget = 1;
    return budget;
}

void CTimeManager::Start(const CLimits& limits, int side, int overhead) {
    const CClockWords& words = limits.clock;
    CClockReading clock;
    clock.time = words.time[side];
    clock.increment = words.increment[side] < 0 ? 0 : words.increment[side];
    clock.movesToGo = words.movesToGo;
    clock.moveTime = words.moveTime;
    clock.timeGiven = words.timeGiven[side];
    clock.overhead = overhead;
    timeLimit_ = TimeBudget(clock);
    timeLeft_ = clock.time;
    increment_ = clock.increment;
    ponder_ = limits.ponder;
    startTime_ = limits.goTime ? limits.goTime : ClockMs();
    ponderHit_ = false;
    ponderHitTime_ = 0;
}

void CTimeManager::PonderHit() {
    // The time first: whoever sees the flag must find the time it counts from.
    ponderHitTime_ = ClockMs();
    ponderHit_ = true;
}

bool CTimeManager::BudgetSpent() const {
    if (timeLimit_ == 0) return false;
    if (!ponder_) return ClockMs() - startTime_ > timeLimit_;
    return PonderHitSeen() && ClockMs() - ponderHitTime_.load() > timeLimit_;
}

s64 CTimeManager::Elapsed() const {
    const s64 t = ClockMs() - startTime_;
    return t > 0 ? t : 1;
}
