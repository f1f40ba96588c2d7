// The time budget of one search, in milliseconds of wall-clock time, from
// the side to move's clock as "go" gave it. 0 means no time limit.
#pragma once

struct ClockReading {
    int time;       // remaining time of the side to move
    int increment;  // its increment, already made non-negative
    int movesToGo;
    int moveTime;
    bool timeGiven;  // the side to move's "wtime"/"btime" keyword was present
    // Milliseconds lost per move outside the search (pipes, scheduling, the
    // GUI's own bookkeeping), kept back from every budget.
    int overhead;
};

int TimeBudget(const ClockReading& clock);
