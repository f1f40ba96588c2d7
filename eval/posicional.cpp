// The positional terms, in one copy per way of counting bits (board/popcnt.h).
#include "eval/terminos.h"
#include "eval/variante.h"

void VARIANTE_POPCNT::TerminosPosicionales(const CDiagrama& d, CEvaluacion& ev) {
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
}
