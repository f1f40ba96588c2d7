// The full static evaluation: material, then the positional terms summed
// from white's side for the middle game and the endgame, blended by phase.
#include "eval/terminos.h"
#include "eval/finales.h"

int Evalua(const CDiagrama& d, CEvaluacion& ev) {
    Material(d, ev);

    switch (ClasificaFinal(ev)) {
    case finalReyes:
    case finalMenorSolo: return 0;
    case finalReyPeonRey: return EvaluaReyPeonRey(d, ev);
    case finalNinguno: break;
    }

    // The pawn term sets the occupancy and the pawn masks that the piece
    // terms read, so it runs first.
    EvaluaPeones(d, ev);
    EvaluaCaballos(d, ev);
    EvaluaAlfiles(d, ev);
    EvaluaDamas(d, ev);
    EvaluaTorres(d, ev);
    EvaluaRey(d, ev);
    ev.apertura += d.pstApertura + ev.peonesApertura + ev.caballosApertura + ev.alfilesApertura + ev.damasApertura +
                   ev.torresApertura + ev.reyApertura;
    ev.final += d.pstFinal + ev.peonesFinal + ev.caballosFinal + ev.alfilesFinal + ev.damasFinal + ev.torresFinal +
                ev.reyFinal;

    ev.valor = 16 * Mezcla(ev) / DivisorAlfiles(d, ev);
    return d.ColorJuegan == blanco ? ev.valor : -ev.valor;
}

int Evalua(const CDiagrama& d) {
    CEvaluacion ev;
    return Evalua(d, ev);
}
