// Score conventions of the search. Scores are centipawns from the side to
// move's point of view; a mate is scored by its distance from the root, so
// that a nearer mate is a better one.
#pragma once

// A side mated when the path has length p scores p - kMate; the side giving
// that mate scores kMate - p.
const int kMate = 30000;
// Every score the search returns lies within -kMaxScore..kMaxScore.
const int kMaxScore = kMate - 1;
// The root's window, wider than any score.
const int kInfiniteScore = 999999;
// A score beyond this magnitude is reported as a mate: a mate within 25 moves.
const int kMateReportBound = 29949;
// Iterations whose score reaches this magnitude count as having found a mate.
const int kMateFoundBound = 29951;

// A position the endgame tables call won scores kTbWin less its path
// length, so that a nearer conversion is a better one, and a lost one the
// mirror: above every evaluation (which stays within about 13,000 even with
// every piece on one side) and below every mate, so that the search still
// prefers a mate it sees and the reports never call it one.
const int kTbWin = 20000;
// A win or loss that the fifty-move rule turns into a draw, while the rule
// is kept: a draw, just better or worse than a plain one.
const int kTbCursedWin = 1;

inline bool IsMateScore(int score) { return score > kMateReportBound || score < -kMateReportBound; }

// Moves to the mate, as UCI's "score mate": positive when the side to move
// mates, negative (or 0 when mated on the board) when it is mated.
inline int MateMoves(int score) { return score > 0 ? (kMate - score) / 2 : (-kMate - score) / 2; }

// The score of being mated, or of mating, with the mate at the given path length.
inline int MatedAt(int pathLength) { return pathLength - kMate; }
inline int MateAt(int pathLength) { return kMate - pathLength; }
// The score of a position the tables call won, or lost, at that path length.
inline int TbWinAt(int pathLength) { return kTbWin - pathLength; }
inline int TbLossAt(int pathLength) { return pathLength - kTbWin; }
// Mates are scored within a path's length (under a hundred plies) of kMate:
// every table score lies below them, and below what the reports call a mate.
static_assert(kTbWin < kMateReportBound - 100, "table scores stay below mate scores");
