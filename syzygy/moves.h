// The moves the prober tries: every legal move, or only the legal captures
// (the common case at search nodes, generated from the bitboards alone).
#pragma once
#include "board/Diagrama.h"
#include "board/types.h"

// The legal moves of d, which is given back as it came.
int LegalMoves(CDiagrama& d, u32 (&out)[kMaxJugadas]);
// The legal captures of d other than en passant, promotions by capture
// included, in no particular order.
int LegalCaptures(CDiagrama& d, u32 (&out)[kMaxJugadas]);

// What a legal capture en passant changes in a probe of the position
// without it (the tables hold no en-passant rights): wdl and dtz are the
// position's outcome and distance over its other moves, enPassant the best
// outcome (-2 to 2) the captures en passant reach for the side to move, and
// onlyEnPassant whether they are its only legal moves.
int WdlWithEnPassant(int wdl, int enPassant, bool onlyEnPassant);
int DtzWithEnPassant(int dtz, int enPassant, bool onlyEnPassant);
