#include "protocol/timebudget.h"

int TimeBudget(const ClockReading& clock) {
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
