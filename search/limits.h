// The limits of one search: what a "go" asked for, as a value the command
// loop parses and the game's start takes (the bench builds one too).
#pragma once
#include "board/types.h"
#include "search/timeman.h"

// The most root moves a "searchmoves" list keeps.
const int kMaxSearchMoves = kMaxJugadas;

struct CLimits {
    int maxDepth = 0;    // 0: none
    s64 nodeLimit = 0;   // "go nodes"; 0: none
    // "go mate N": the search ends once it has found a mate in N moves or fewer.
    int mate = 0;
    // "go infinite": with no other limit, bestmove waits for "stop" or "quit".
    bool infinite = false;
    // "go ponder": the time limit waits for "ponderhit" and counts from it;
    // until then the search neither ends nor answers by itself.
    bool ponder = false;
    CClockWords clock;
    // ClockMs when "go" was read, from which the clock counts; 0: when the
    // search starts.
    s64 goTime = 0;
    // "go searchmoves": the root searches only these moves (none: all of them).
    int numSearchMoves = 0;
    u32 searchMoves[kMaxSearchMoves];

    // With a time budget of timeLimit ms (0: none), as the clock words give
    // it: the search ends without a "stop" in bounded time (a limit of depth,
    // nodes or time; never while pondering: a mate to find is no bound, since
    // there may be none), or only a "stop" ends it (infinite analysis without
    // any other limit).
    bool EndsByItself(int timeLimit) const { return !Unbounded(timeLimit) && !ponder; }
    bool WaitsForStop(int timeLimit) const { return Unbounded(timeLimit) && infinite; }

private:
    bool Unbounded(int timeLimit) const { return timeLimit == 0 && maxDepth == 0 && nodeLimit == 0; }
};
