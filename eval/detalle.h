// The evaluation broken into its terms, read from the working record right
// after Evalua, so that varnak eval and the tests see exactly what the
// search sees.
#pragma once
#include <cstdio>

#include "board/Diagrama.h"
#include "eval/evaluacion.h"
#include "eval/finales.h"

enum Termino {
    terminoMaterial,
    terminoPosicional,  // the board's running piece-square sums
    terminoPeones,
    terminoCaballos,
    terminoAlfiles,
    terminoDamas,
    terminoTorres,
    terminoRey,
    numTerminos
};

struct CDetalleEval {
    int valor;            // Evalua's result, side to move's view
    FinalEspecial final;  // the special ending that decided, if any
    // White's view. Under a special ending only material has been computed.
    int mg[numTerminos], eg[numTerminos];
    int fase;
    int divisor;  // 16, or the opposite-bishops divisor
    // The working record the figures were read from, cleared before the
    // evaluation, so that what it did not reach reads as zero.
    CEvaluacion registro;
};

// Runs Evalua on the board and collects its working record.
void DetallaEval(const CDiagrama& d, CDetalleEval& r);

const char* NombreTermino(int termino);
const char* NombreFinal(FinalEspecial f);

// The table of varnak eval, ending with the line "Evaluation: N".
void EscribeDetalle(const CDetalleEval& r, FILE* f);
