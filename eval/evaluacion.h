// The static evaluation of a board, and its working record: what the terms
// compute and pass on to one another, filled afresh by every evaluation. The
// board is only read.
#pragma once
#include "board/Diagrama.h"
#include "board/types.h"

struct CEvaluacion {
    int valor;  // the last result, white's view
    int casillaRey[2];

    // Counts and the phase (eval/material.cpp), side by side from
    // menoresBlancos to pocasPiezas: the material table copies them as one
    // run of bytes.
    u8 menoresBlancos, damasBlancas, caballosBlancos, caballosNegros, alfilesBlancos, alfilesNegros;
    u8 torres, menores, damas;
    s8 cuentaFase;
    u8 peones, menoresNegros, damasNegras, peonesBlancos, peonesNegros, fase, pocasPiezas;

    // Pawn masks and the occupancy (EvaluaPeones), read by the piece terms.
    u64 noAlcanceBlanco, noAlcanceNegro, ataquePeonBlanco, ataquePeonNegro;
    u64 pasadosBlancos, pasadosNegros, trasPeonBlanco, trasPeonNegro;
    u64 columnasAbiertas;  // the squares of the files without pawns
    u64 ocupacion;

    // The middle-game and endgame sums, white's view, and each term's share.
    int apertura, final;
    int materialApertura, materialFinal;
    int peonesApertura, peonesFinal;
    int torresApertura, torresFinal;
    int caballosApertura, caballosFinal;
    int alfilesApertura, alfilesFinal;
    int damasApertura, damasFinal;
    int reyApertura, reyFinal;
};

// The full evaluation, side to move's view, with its record on the stack.
int Evalua(const CDiagrama& d);
// The same, leaving the record in ev for a reader of the terms. Only what
// this evaluation reached is written: under a special ending, the counts,
// the phase and the material.
int Evalua(const CDiagrama& d, CEvaluacion& ev);

// Material and the piece pairs only, blended by phase: the estimate futility
// pruning compares with.
int EvaluaMaterial(const CDiagrama& d);
int EvaluaMaterial(const CDiagrama& d, CEvaluacion& ev);
