// What "setoption" sets for the searches, with the ranges the options allow:
// the game keeps one set, and every search reads it from the next "go" on.
#pragma once
#include "syzygy/tablebase.h"

// Milliseconds kept back from every time budget for what a move costs
// outside the search ("Move Overhead").
const int kDefaultMoveOverhead = 10;
const int kMaxMoveOverhead = 5000;
// Root lines searched and reported each iteration ("MultiPV").
const int kMaxMultiPV = 256;
// The strengths UCI_Elo may ask for, while UCI_LimitStrength is on.
const int kMinElo = 1000;
const int kMaxElo = 2000;
const int kDefaultElo = 1500;
// The most "SyzygyProbeDepth" may ask for: the least remaining depth at
// which the search probes the endgame tables.
const int kMaxTbProbeDepth = 100;

struct CSearchOptions {
    int moveOverhead = kDefaultMoveOverhead;  // "Move Overhead"
    int multiPV = 1;                          // "MultiPV": root lines each iteration
    bool ponder = false;                      // "Ponder": the answer names the reply it expects
    bool limitStrength = false;               // "UCI_LimitStrength": play at uciElo
    int uciElo = kDefaultElo;                 // "UCI_Elo"
    // "UCI_Chess960": NewGame and SetPosition read Chess960 positions, and
    // castling is the king taking its rook.
    bool chess960 = false;
    // The endgame tables: probed in positions of at most tbProbeLimit
    // pieces ("SyzygyProbeLimit") at a remaining depth of at least
    // tbProbeDepth ("SyzygyProbeDepth"); with tb50MoveRule
    // ("Syzygy50MoveRule") the wins and losses that the fifty-move rule
    // turns into draws count as draws.
    int tbProbeDepth = 1;
    int tbProbeLimit = kTbMaxPieces;
    bool tb50MoveRule = true;
};
