// How a search speaks to the world and hears from it. The protocol gives the
// search an implementation that prints UCI lines and reads the input; a
// search given none (the bench) is silent and hears nothing.
#pragma once
#include "board/types.h"

// One report of the root: an improvement or a finished iteration.
struct CSearchReport {
    int depth;
    int seldepth;
    int score;  // the side to move's, mates as the search scores them
    s64 nodes;
    s64 nps;
    int hashfull;  // permille
    s64 time;      // ms, never 0
    const char* pv;  // the variation's move texts separated by single spaces
    int pvLength;    // its characters, without the text's trailing space
};

// What the input said while a search ran.
enum Heard { heardNothing, heardStop, heardQuit, heardEnd };

class CSearchListener {
public:
    virtual ~CSearchListener() {}
    virtual void Report(const CSearchReport& report) = 0;
    virtual void BestMove(const char* move) = 0;
    // Must not block: called every few thousand nodes while the search runs.
    virtual Heard Poll() = 0;
    // Blocks until "stop", "quit" or the end of input: an infinite search
    // that has ended on its own waits here before it answers.
    virtual Heard Wait() = 0;
};
