// Positions for the evaluation tests go through the same path as varnak eval:
// the piece-square tables filled, LeeFen, then DetallaEval (Evalua plus the
// working record).
#pragma once
#include <gtest/gtest.h>

#include "board/Diagrama.h"
#include "eval/detalle.h"
#include "eval/tablas.h"

// One position with the expected middle-game and endgame value of one term;
// porque says where the numbers come from.
struct CasoTermino {
    const char* fen;
    int mg, eg;
    const char* porque;
};

inline CDetalleEval Detalla(CDiagrama& d, const char* fen, int espejo = 0) {
    IniciaTablas();
    const char* motivo = nullptr;
    int tomado = d.LeeFen(fen, espejo, &motivo);
    EXPECT_EQ(tomado, 1) << fen << ": " << (motivo ? motivo : "");
    CDetalleEval r;
    DetallaEval(d, r);
    return r;
}

inline void CompruebaTermino(int termino, const CasoTermino* casos, int n) {
    for (int i = 0; i < n; i++) {
        CDiagrama d;
        CDetalleEval r = Detalla(d, casos[i].fen);
        EXPECT_EQ(r.final, finalNinguno) << casos[i].fen;
        EXPECT_EQ(r.mg[termino], casos[i].mg) << NombreTermino(termino) << " mg, " << casos[i].fen << ": "
                                              << casos[i].porque;
        EXPECT_EQ(r.eg[termino], casos[i].eg) << NombreTermino(termino) << " eg, " << casos[i].fen << ": "
                                              << casos[i].porque;
    }
}

template <int N>
void CompruebaTermino(int termino, const CasoTermino (&casos)[N]) {
    CompruebaTermino(termino, casos, N);
}
