// A position's pseudo-legal moves as a list, and move input by coordinate text.
#pragma once
#include "board/Diagrama.h"
#include "board/types.h"

struct CListaJugadas {
    int n;
    u32 jugadas[MAX_JUGADAS];
};

// Every pseudo-legal word of the side to move, weighted, in the order the
// staged picker hands them out without hints (a word that would capture a
// king included: only a position reached illegally has one).
void GeneraJugadas(const CDiagrama& d, CListaJugadas& lista);

// Finds the move named by coordinate text among the position's moves and
// plays it: 0, or -1 when no move matches (a word that would capture a king
// never matches). A refused text leaves the board as it was. A Chess960
// castling is named by the king taking its rook (b1a1), or by the king's
// own squares (b1c1) when those name no other move.
int MueveTexto(CDiagrama& d, const char* texto);
