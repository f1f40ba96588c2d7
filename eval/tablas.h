// Piece-square tables generated from the parameter table at start-up.
#pragma once
#include "board/types.h"

// [phase 0 middle game / 1 endgame][7 * colour + kind][square]; black rows
// hold the negated vertical mirror of white's.
extern s8 tablaPosicional[2][14][64];

void IniciaTablas();
