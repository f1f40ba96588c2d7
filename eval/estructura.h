// The part of the pawn term that depends on the two pawn sets alone, and a
// small table of it for each thread. Pawn structures repeat from node to
// node far more than positions do, so most evaluations find theirs there.
// The key is both pawn sets themselves, not a hash of them: an entry found
// is the structure's own, and a table entry can never give another answer
// than the computation it saves.
#pragma once
#include "board/types.h"

struct CEstructuraPeones {
    u64 blancos, negros;  // the key
    // The masks of the working record (eval/evaluacion.h).
    u64 ataqueBlanco, ataqueNegro, noAlcanceBlanco, noAlcanceNegro;
    u64 pasadosBlancos, pasadosNegros, trasBlanco, trasNegro;
    // The squares of the files without pawns, for the rooks.
    u64 abiertas;
    // White's view: the passed pawns' rank scores, backward, doubled,
    // isolated and front pawns.
    int mg, eg;
    // No doubled pawn of that colour: the bishop-pair terms read it.
    bool sinDobladosBlancos, sinDobladosNegros;
};

// Slots of the table; the entry of a structure is the one at its index.
const int kEntradasEstructura = 256;
int IndiceEstructura(u64 blancos, u64 negros);

// The computation itself, into e (key included). Needs a pawn on the board:
// the pawn term settles a board without pawns before it asks.
void CalculaEstructura(u64 blancos, u64 negros, CEstructuraPeones& e);

// The calling thread's entry for the two sets, computed there when the slot
// held another structure. Valid until this thread's next call.
const CEstructuraPeones& EstructuraPeones(u64 blancos, u64 negros);
