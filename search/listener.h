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
    s64 time;      // ms, never 0
    const char* pv;  // the variation's move texts separated by single spaces
    int pvLength;    // its characters, without the text's trailing space
    int multipv;     // which line, from 1, when several are searched; 0 with one
};

class CSearchListener {
public:
    virtual ~CSearchListener() {}
    virtual void Report(const CSearchReport& report) = 0;
    // The answer, and the reply it expects ("" for none to tell): the
    // search is over once this returns.
    virtual void BestMove(const char* move, const char* ponder) = 0;
};
