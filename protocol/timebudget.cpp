#include "protocol/timebudget.h"

int TimeBudget(const ClockReading& clock) {
    if (clock.moveTime > 0) return clock.moveTime;
    // Beyond 30 moves to go (or none given) the clock is spread over 30.
    int moves = clock.movesToGo < 1 || clock.movesToGo > 30 ? 30 : clock.movesToGo;
    // Keep 5 % and a millisecond in hand; the increments still to come are
    // spent in advance, but never more than what is left now.
    double rest = clock.time * 0.95 - 1.0;
    if (!(rest >= 0)) rest = 0;
    double share = ((moves - 1) * double(clock.increment) + rest) / moves;
    if (!(share <= rest)) share = rest;
    int budget = int(share);
    // A clock that is given but nearly empty still needs a limit: 0 would
    // mean thinking without end while the flag falls.
    if (clock.timeGiven && budget < 1) budget = 1;
    return budget;
}
