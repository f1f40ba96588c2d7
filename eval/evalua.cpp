// The full static evaluation: material, then the positional terms summed
// from white's side for the middle game and the endgame, blended by phase.
#include "eval/terminos.h"
#include "eval/finales.h"

int Evalua(const CDiagrama& d, CEvaluacion& ev) {
    ev.valor = 0;
    ev.apertura = 0;
    ev.final = 0;
    CuentaMaterial(d, ev);
    ValoraMaterial(d, ev);

    switch (ClasificaFinal(ev)) {
    case finalReyes:
    case finalMenorSolo: return 0;
    case finalReyPeonRey: return EvaluaReyPeonRey(d, ev);
    case finalNinguno: break;
    }

    // The pawn term sets the occupancy and the pawn masks that the piece
    // terms read, so it runs first.
    EvaluaPeones(d, ev);
    ev.apertura += ev.peonesApertura + d.pstApertura;
    ev.final += ev.peonesFinal + d.pstFinal;
    EvaluaCaballos(d, ev);
    ev.apertura += ev.caballosApertura;
    ev.final += ev.caballosFinal;
    EvaluaAlfiles(d, ev);
    ev.apertura += ev.alfilesApertura;
    ev.final += ev.alfilesFinal;
    EvaluaDamas(d, ev);
    ev.apertura += ev.damasApertura;
    ev.final += ev.damasFinal;
    EvaluaTorres(d, ev);
    ev.apertura += ev.torresApertura;
    ev.final += ev.torresFinal;
    EvaluaRey(d, ev);
    ev.apertura += ev.reyApertura;
    ev.final += ev.reyFinal;

    int v = (ev.apertura * (15 - ev.fase) + ev.final * ev.fase) / 15;
    v = 16 * v;
    ev.valor = v / DivisorAlfiles(d, ev);
    return d.ColorJuegan == blanco ? ev.valor : -ev.valor;
}

int Evalua(const CDiagrama& d) {
    CEvaluacion ev;
    return Evalua(d, ev);
}
