// How deep the search may go, and the sizes that follow from it.
#pragma once

// Iterative deepening stops after this iteration.
const int MAX_ITERATION = 65;
// The node search hands over to the quiescence search beyond this path length.
const int MAX_NODE_PLY = 65;
// The quiescence search stands pat from this path length on.
const int MAX_QUIESCE_PLY = 64;
// Entries of the search path: both searches stop deepening well before it.
const int PATH_SIZE = 70;
// Plies the killer table keeps moves for.
const int KILLER_PLIES = 100;

// Size of the principal variation text of one search level, terminator included.
const int PV_SIZE = 1024;
