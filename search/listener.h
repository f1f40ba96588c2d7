// How a search speaks to the world. The protocol gives the game an
// implementation that prints UCI lines; a game given none (the bench) is
// silent. Only the main search calls it, from the thread it runs on.
#pragma once
#include "board/types.h"

// One report of the root: an improvement or a finished iteration.
struct CSearchReport {
    int depth;
    int seldepth;
    int score;  // the side to move's, mates as the search scores them
    s64 nodes;  // of all threads
    s64 nps;
    int hashfull;  // permille
    // Probes that found their position in the endgame tables, told only
    // while a set of tables is loaded.
    bool tablesLoaded;
    s64 tbhits;
    s64 time;      // ms, never 0
    const u32* pv;  // the variation's moves, valid during the call
    int pvLength;
    int multipv;  // which line, from 1, when several are searched; 0 with one
};

// Nodes per second over ms milliseconds (a report's time, never 0).
inline s64 NodesPerSecond(s64 nodes, s64 ms) { return nodes * 1000 / (ms > 0 ? ms : 1); }

class CSearchListener {
public:
    virtual ~CSearchListener() {}
    virtual void Report(const CSearchReport& report) = 0;
    // The answer, and the reply it expects (0 for none to tell); a move of
    // 0 is the null move of a position without one. The search is over once
    // this returns.
    virtual void BestMove(u32 move, u32 ponder) = 0;
};
