// The full static evaluation: material, then the positional terms summed
// from white's side for the middle game and the endgame, blended by phase.
#include "eval/terminos.h"
#include "eval/finales.h"
#include "eval/variante.h"

namespace {

#ifdef VARNAK_POPCNT_AT_LOAD
using Posicional = void (*)(const CDiagrama&, CEvaluacion&);
extern "C" Posicional EligeTerminosPosicionales() {
    return EligePorPopcnt<Posicional>(conPopcnt::TerminosPosicionales, sinPopcnt::TerminosPosicionales);
}
void TerminosPosicionales(const CDiagrama& d, CEvaluacion& ev) __attribute__((ifunc("EligeTerminosPosicionales")));
#else
inline void TerminosPosicionales(const CDiagrama& d, CEvaluacion& ev) { VARIANTE_POPCNT::TerminosPosicionales(d, ev); }
#endif

}  // namespace

int Evalua(const CDiagrama& d, CEvaluacion& ev) {
    Material(d, ev);

    switch (ClasificaFinal(ev)) {
    case finalReyes:
    case finalMenorSolo: return 0;
    case finalReyPeonRey: return EvaluaReyPeonRey(d, ev);
    case finalNinguno: break;
    }

    TerminosPosicionales(d, ev);
    ev.valor = 16 * Mezcla(ev) / DivisorAlfiles(d, ev);
    return d.ColorJuegan == blanco ? ev.valor : -ev.valor;
}

int Evalua(const CDiagrama& d) {
    CEvaluacion ev;
    return Evalua(d, ev);
}
