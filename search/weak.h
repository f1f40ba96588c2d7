// Weakened play (UCI_LimitStrength): fewer nodes a move, and chance choosing
// among the best root lines, both set by the strength UCI_Elo asks for.
#pragma once
#include "board/types.h"

struct CWeakening {
    s64 nodes;   // the node budget of a search
    int spread;  // the most chance may add to a line's score, in centipawns
};

// Between anchors measured in matches against rated engines at 5+0.05
// (nodes on a log scale, spread in centipawns; see the README).
CWeakening WeakPlay(int elo);
