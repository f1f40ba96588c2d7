// The piece-square table whose values the board sums as pieces come and go
// (pstApertura, pstFinal). The board only reads it; the evaluation fills it
// (IniciaTablas), and until then it holds zeros, so a board read before the
// filling sums zeros and must be read again to get the real sums.
#pragma once
#include "board/types.h"

// [phase 0 middle game / 1 endgame][7 * colour + kind][square].
extern s8 tablaPosicional[2][14][64];
