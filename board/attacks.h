// Attack sets by piece kind and square on an empty board.
#pragma once
#include "board/types.h"

// Row 1: squares a black pawn on s attacks; row 7: squares a white pawn on s
// attacks; rows 3-5 are empty-board rays.
extern u64 pieceAttacks[8][64];

// Builds the attack tables, once a process.
void IniciaAtaques();
