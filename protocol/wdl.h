// Win, draw and loss odds of a reported score: a model of what this
// engine's scores have led to in its own games.
#pragma once
#include "board/Diagrama.h"

// Per mille, summing to exactly 1000, from the side to move's point of view.
struct CWdl {
    int win, draw, loss;
};

const CWdl kSureDraw = {0, 1000, 0};

// The material on the board, both sides: pawn 1, knight and bishop 3, rook
// 5, queen 9 (78 at the start).
int MaterialLeft(const CDiagrama& board);

// The odds of a search score (centipawns or a mate, as the search scores
// them) on a position with the given material. A mate for the side to move
// is a sure win, a mate against it a sure loss. The win chance never falls
// as the score rises, nor does the loss chance rise; at score s the loss
// chance is the win chance at -s.
CWdl WinDrawLoss(int score, int material);
