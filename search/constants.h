// The numbers the search is built with, in one place: how deep it may go,
// what the node search prunes, reduces and extends by, how often it looks
// at its limits, when the iterations have found enough, and how the threads
// share out the work and vote on the answer. (The score scale is score.h's,
// the transposition table's sizes are hash.h's, the option ranges options.h's.)
#pragma once

// --- how deep -------------------------------------------------------------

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

// --- the node search ------------------------------------------------------

// Margins of futility pruning by remaining depth (1 to 4), in centipawns.
const int kFutilityMargin[5] = {0, 60, 80, 200, 200};
const int kMaxFutilityDepth = 4;
// The null move's search is this much shallower than the node's.
const int kNullMoveReduction = 4;
// Late moves are reduced once this many legal moves have been searched.
const int kLateMoveCount = 4;
// An endgame table's outcome holds at any depth: it is stored as this much
// deeper than the node, so that the transposition table answers it next time.
const int kTbStoreDepthBonus = 6;

// --- iterations, reports and limits ---------------------------------------

// The first iterations go by too fast to be worth a report of their own;
// their result is reported only if the search answers with it.
const int kFirstReportedIteration = 5;
// The limits are looked at once this many nodes have passed since the last
// look: often enough to stop within a fraction of a millisecond, seldom
// enough that reading the clock costs nothing measurable.
const int kPollNodes = 300;
// Under a clock, five iterations that all end in a mate score are enough:
// deeper ones find the same mate.
const int kMateIterationsEnough = 5;

// --- several threads, weakened play ---------------------------------------

// Nodes shallower than this spread no moves over the threads (busy.h): they
// are not worth the bookkeeping.
const int kMinBusyDepth = 3;
// Every thread's result votes on the answer, the worst too: this is added to
// each score's margin over the worst, which would otherwise give its thread
// no say at all.
const int kVoteFloor = 20;
// Root lines searched in weakened play, so that chance has some to choose from.
const int kWeakLines = 4;
