// A position's pseudo-legal moves as a list, and move input by coordinate
// text, castling words ("O-O") included.
#pragma once
#include "board/Diagrama.h"
#include "board/types.h"

struct CListaJugadas {
    int n;
    u32 jugadas[kMaxJugadas];
};

// Every pseudo-legal word of the side to move, weighted, in the order the
// staged picker hands them out without hints (a word that would capture a
// king included: only a position reached illegally has one).
void GeneraJugadas(const CDiagrama& d, CListaJugadas& lista);

// The move named by coordinate text among the position's moves, the first
// of the list that matches: from-square, to-square and, when the text names
// one, the promotion kind. 0 when none does (a word that would capture a
// king never matches). The move may leave its own king attacked. A Chess960
// castling is named by the king taking its rook (b1a1), or by the king's own
// squares (b1g1) when those name no other move.
u32 BuscaJugada(const CDiagrama& d, const char* texto);

// Finds the legal move named by coordinate text and plays it: 0, or -1 when
// no move matches or the one that does would leave its own king attacked.
// A refused text leaves the board as it was. So no moves from a position
// the FEN reader takes reach one it refuses (the side not to move in check).
int MueveTexto(CDiagrama& d, const char* texto);

// A castling word ("O-O", "0-0-0", "OO"...) as coordinate text for the side
// to move: the king's squares in standard chess, in Chess960 the king taking
// its castling rook while the right is held (written into buffer). Any other
// text, and a Chess960 castling without its right, comes back as it was.
const char* AliasEnroque(const char* texto, const CDiagrama& d, char (&buffer)[kLargoTextoJugada]);
