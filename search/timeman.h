// Time control, all in one place: the clock words of a "go", the budget of
// one search drawn from them, the moment the search's clock starts (the
// "go", or the "ponderhit" of a pondering search) and the two questions the
// search asks of it: between iterations and in the node poll. Time is the
// wall clock, as GUIs and match runners keep it.
#pragma once
#include <atomic>

#include "board/types.h"

struct CLimits;

// Monotonic wall-clock time in milliseconds.
s64 ClockMs();

// The clock words of a "go", for both sides, as they were given.
struct CClockWords {
    int time[2] = {0, 0};       // "wtime", "btime"
    int increment[2] = {0, 0};  // "winc", "binc"
    bool timeGiven[2] = {false, false};
    int movesToGo = 0;
    int moveTime = 0;  // "movetime"
};

// One side's clock as the budget reads it.
struct CClockReading {
    int time;       // remaining time of the side to move
    int increment;  // its increment, already made non-negative
    int movesToGo;
    int moveTime;
    bool timeGiven;  // the side to move's "wtime"/"btime" keyword was present
    // Milliseconds lost per move outside the search (pipes, scheduling, the
    // GUI's own bookkeeping), kept back from every budget.
    int overhead;
};

// The budget of one search in milliseconds; 0 means no time limit.
int TimeBudget(const CClockReading& clock);

class CTimeManager {
public:
    // A new search of these limits for the side to move, overhead ms kept
    // back from its budget. Its clock counts from the limits' goTime (the
    // moment "go" was read: the GUI's clock already runs while the search's
    // thread wakes), or from now without one. A pondering search's clock
    // waits for PonderHit.
    void Start(const CLimits& limits, int side, int overhead);
    // The budget, in ms; 0: no time limit.
    int timeLimit() const { return timeLimit_; }
    // The side to move's clock and increment, as the budget read them.
    int timeLeft() const { return timeLeft_; }
    int increment() const { return increment_; }

    // The expected reply was played: the clock runs from now.
    void PonderHit();
    bool PonderHitSeen() const { return ponderHit_.load(); }
    // A time limit runs now (there is one, and no pondering waits for its reply).
    bool OnTheClock() const { return timeLimit_ != 0 && (!ponder_ || PonderHitSeen()); }
    // Asked between iterations: no new one begins.
    bool StopSoft() const { return BudgetSpent(); }
    // Asked in the node poll: the iteration under way is abandoned.
    bool StopHard() const { return BudgetSpent(); }
    // Milliseconds since the "go", for the reports; never 0.
    s64 Elapsed() const;

private:
    // The budget has been used up (never while pondering before "ponderhit").
    // Both questions ask only this: a search stops at the first poll or
    // iteration's end after the budget runs out.
    bool BudgetSpent() const;

    int timeLimit_ = 0;
    int timeLeft_ = 0;
    int increment_ = 0;
    bool ponder_ = false;
    s64 startTime_ = 0;
    // Written by the command loop, read by the searches.
    std::atomic<bool> ponderHit_{false};
    std::atomic<s64> ponderHitTime_{0};
};
