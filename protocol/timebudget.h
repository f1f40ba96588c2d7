// The time budget of one search, in milliseconds of processor time, from the
// side to move's clock as "go" gave it. 0 means no time limit.
#pragma once

struct ClockReading {
    int time;       // remaining time of the side to move
    int increment;  // its increment, already made non-negative
    int movesToGo;
    int moveTime;
    bool timeGiven;  // the side to move's "wtime"/"btime" keyword was present
};

int TimeBudget(const ClockReading& clock);
