// Leaf counts of the legal-move tree, built for speed (`varnak perft`).
//
// What it checks: the rules. Its counts are the legal-move tree's, so a
// move a generator misses or invents, or a make that breaks the position,
// shows in them; at the root it lists the moves with GeneraJugadas (the
// staged picker without hints) and makes them with the board's Mueve and
// DesMueve.
//
// What it does not check: below the root it takes none of the node
// search's paths. Standard chess has a generator of its own here, Chess960
// calls the picker's generators without its stages, weights or table move;
// the common word (a pawn or a piece other than the king moving or taking)
// is made and unmade by perft itself, which leaves the key, the
// piece-square sums and the halfmove clock stale; the legality test runs
// only for the moves that may uncover the king, and the last ply is
// counted (movegen/hojas.h), from attack sets wherever it can, not made.
//
// The node search's path (the picker stage by stage with a table move and
// killers, the quiescence picker, Mueve, the legality test after it,
// DesMueve with the saved state; the key and the halfmove clock checked
// after the makes, the whole board after every unmake) is held against
// the same counts by the walk in tests/movegen/perft_busqueda.h: to the
// quick suite's depths in tests/movegen/search_path_perft_test.cpp, to the
// full ones in tests/movegen/slow/search_path_perft_slow_test.cpp.
#pragma once
#include "board/Diagrama.h"
#include "board/types.h"

// Leaves below the board's position, profundidad plies deep; 1 at depth 0.
u64 Perft(CDiagrama& diagrama, int profundidad);

struct CDivision {
    CJugada jugada;
    u64 nodos;
};

// One entry per legal root move, in the order of GeneraJugadas, with the
// leaves below it; returns the number of entries (at most kMaxJugadas).
int PerftRaiz(CDiagrama& diagrama, int profundidad, CDivision* division);
