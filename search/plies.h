// How deep the search may go, and the sizes that follow from it.
#pragma once

// Iterative deepening stops after this iteration.
const int kMaxIteration = 65;
// The node search hands over to the quiescence search beyond this path length.
const int kMaxNodePly = 65;
// The quiescence search stands pat from this path length on.
const int kMaxQuiescePly = 64;
// Entries of the search path: both searches stop deepening well before it.
const int kPathSize = 70;
// Plies the killer table keeps moves for.
const int kKillerPlies = 100;
// A position whose halfmove clock has reached this many plies is drawn,
// unless the move that got there mated: the fifty-move rule.
const int kFiftyMovePlies = 100;
