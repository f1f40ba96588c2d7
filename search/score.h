// Score conventions of the search. Scores are centipawns from the side to
// move's point of view; a mate is scored by its distance from the root, so
// that a nearer mate is a better one.
#pragma once

// A side mated when the path has length p scores p - MATE; the side giving
// that mate scores MATE - p.
const int MATE = 30000;
// Every score the search returns lies within -MAX_SCORE..MAX_SCORE.
const int MAX_SCORE = MATE - 1;
// The root's window, wider than any score.
const int INFINITE_SCORE = 999999;
// A score beyond this magnitude is reported as a mate: a mate within 25 moves.
const int MATE_REPORT_BOUND = 29949;
// Iterations whose score reaches this magnitude count as having found a mate.
const int MATE_FOUND_BOUND = 29951;

inline bool IsMateScore(int score) { return score > MATE_REPORT_BOUND || score < -MATE_REPORT_BOUND; }

// Moves to the mate, as UCI's "score mate": positive when the side to move
// mates, negative (or 0 when mated on the board) when it is mated.
inline int MateMoves(int score) { return score > 0 ? (MATE - score) / 2 : (-MATE - score) / 2; }

// The score of being mated, or of mating, with the mate at the given path length.
inline int MatedAt(int pathLength) { return pathLength - MATE; }
inline int MateAt(int pathLength) { return MATE - pathLength; }
