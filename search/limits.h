// The limits of one search, as the last "go" set them.
#pragma once
#include "board/types.h"

// The most root moves a "searchmoves" list keeps.
const int MAX_SEARCH_MOVES = MAX_JUGADAS;

struct CLimits {
    int maxDepth = 0;         // 0: none
    int timeLeft = 0;         // the side to move's clock, ms (kept for reference)
    int increment = 0;        // its increment, ms (kept for reference)
    int timeLimit = 500000;   // wall-clock budget, ms; 0: none
    s64 nodeLimit = 0;        // "go nodes"; 0: none
    int selfLimited = 0;      // a time, depth or node limit ends it without a "stop"
    int infinite = 0;         // "go infinite": bestmove waits for "stop" or "quit"
    // ClockMs when "go" was read, from which the budget counts; 0: when the
    // search begins. A busy machine may take a while to wake the search's
    // thread, and the clock of the GUI already runs.
    s64 goTime = 0;
    // "go ponder": the time limit waits for "ponderhit" and counts from it;
    // until then the search neither ends nor answers by itself.
    int ponder = 0;
    // "go mate N": the search ends once it has found a mate in N moves or fewer.
    int mate = 0;
    // "go searchmoves": the root searches only these moves (none: all of them).
    int numSearchMoves = 0;
    u32 searchMoves[MAX_SEARCH_MOVES];
};
