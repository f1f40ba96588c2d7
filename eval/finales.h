// The material situations that settle the score before any positional term,
// and the opposite-bishops divisor. Evalua decides with these, and the
// breakdown of varnak eval reads the same answers after it.
#pragma once
#include "board/Diagrama.h"
#include "eval/evaluacion.h"

enum FinalEspecial {
    finalNinguno = 0,  // the positional terms decide
    finalReyes,        // kings alone
    finalMenorSolo,    // one knight or bishop and nothing else
    finalReyPeonRey,   // king and pawn against king
};

// Reads the counts that CuentaMaterial has just filled.
FinalEspecial ClasificaFinal(const CEvaluacion& ev);

// 16, or fase + 17 for a bishop each on squares of opposite colours with no
// rook or queen left (fase above 13). Reads the counts of CuentaMaterial.
int DivisorAlfiles(const CDiagrama& d, const CEvaluacion& ev);
