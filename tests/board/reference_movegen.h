// A plain move generator for the board tests, written apart from the
// engine's own so that perft counts check make, unmake and the attack tests.
#pragma once
#include <vector>

#include "board/Diagrama.h"

// Every pseudo-legal move of the side to move, castling only when the king
// is not in check and does not pass an attacked square (in Chess960 as the
// king taking its rook).
std::vector<u32> Pseudolegales(const CDiagrama& d);

// Leaf count of the legal move tree; the board ends as it started.
long Perft(CDiagrama& d, int depth);
