// Leaf counts of the legal-move tree, with the engine's own generators and
// the search's legality test (the mover's king not attacked after Mueve);
// the last ply's moves are counted, not made (movegen/hojas.h).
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
