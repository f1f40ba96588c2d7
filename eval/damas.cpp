// Queens: mobility, open lines to the opponent's second rank, and the queen
// on the seventh.
#include "eval/terminos.h"
#include "board/bitboard.h"
#include "board/magia.h"
#include "board/mascaras.h"
#include "eval/parametros.h"

// a6, h6 and the seventh rank for white; a3, h3 and the second rank for black.
static const u64 kObjetivosBlanco = kFila7 | (u64(1) << 40) | (u64(1) << 47);
static const u64 kObjetivosNegro = kFila2 | (u64(1) << 16) | (u64(1) << 23);

void VARIANTE_POPCNT::EvaluaDamas(const CDiagrama& d, CEvaluacion& ev) {
    const u64 WQ = d.piezas[dama][blanco], BQ = d.piezas[dama][negro];
    if ((WQ | BQ) == 0) {
        ev.damasApertura = ev.damasFinal = 0;
        return;
    }

    // A target counts when nothing stands between it and the queen, whatever
    // stands on it: the targets among the squares the queen attacks.
    int movilidad = 0, objetivos = 0;
    for (u64 q = WQ; q;) {
        const u64 a = AtaquesDama(ev.ocupacion, popFirstBit(q));
        movilidad += popCount(a);
        objetivos += popCount(a & kObjetivosBlanco);
    }
    for (u64 q = BQ; q;) {
        const u64 a = AtaquesDama(ev.ocupacion, popFirstBit(q));
        movilidad -= popCount(a);
        objetivos -= popCount(a & kObjetivosNegro);
    }

    // The seventh only counts while there is something there to attack:
    // pawns on their home rank or the king on its back rank.
    int septima = 0;
    if (((d.piezas[peon][negro] & kFila7) || (d.piezas[rey][negro] & kFila8)) && (WQ & kFila7)) septima++;
    if (((d.piezas[peon][blanco] & kFila2) || (d.piezas[rey][blanco] & kFila1)) && (BQ & kFila2)) septima--;

    ev.damasApertura = movilidad * parametros.movilidadDama.mg + objetivos * parametros.damaHaciaSeptima.mg +
                    septima * parametros.damaSeptima.mg;
    ev.damasFinal = movilidad * parametros.movilidadDama.eg + objetivos * parametros.damaHaciaSeptima.eg +
                 septima * parametros.damaSeptima.eg;
}
