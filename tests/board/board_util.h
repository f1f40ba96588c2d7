// Helpers shared by the board tests: a field-by-field comparison of two
// boards, a check of every invariant, and move words built from text.
#pragma once
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "board/Diagrama.h"
#include "board/move.h"
#include "tests/board/texto.h"

// Every field of two boards, named when one differs.
::testing::AssertionResult MismaPosicion(const CDiagrama& a, const CDiagrama& b);

// The redundant forms of one board agree with one another and with a fresh
// count from the square array.
::testing::AssertionResult Coherente(const CDiagrama& d);

// The key a board would get computed from scratch.
u64 ClaveFresca(const CDiagrama& d);

// One random game of up to maxPlies legal moves from the start: after each
// move the board is consistent, its key fresh and its FEN read back, and
// the move taken back with the state kept before it gives the board it was
// made on; taking the moves back gives the start again. With castleOften a legal castling is
// played half the times it is there, so that games castle often; castlings
// counts the castlings played.
::testing::AssertionResult RandomGameUnwinds(const CDiagrama& start, std::mt19937& rng, int maxPlies,
                                             bool castleOften, int* castlings);

// A board read from FEN text that must be taken; the second reads it as a
// Chess960 position.
CDiagrama Tablero(const char* fen);
CDiagrama Tablero960(const char* fen);

// The square named by two characters such as "e4".
int Casilla(const char* name);

// A move word from coordinate text ("e2e4", "e7e8q", "b1a1" for a Chess960
// castling), its piece, capture and en-passant flag read from the board.
u32 Jugada(const CDiagrama& d, const char* text);
