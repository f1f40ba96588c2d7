// Bishops: mobility along both diagonals.
#include "eval/terminos.h"
#include "board/bitboard.h"
#include "board/magia.h"
#include "eval/parametros.h"

void VARIANTE_POPCNT::EvaluaAlfiles(const CDiagrama& d, CEvaluacion& ev) {
    const u64 WB = d.piezas[alfil][blanco], BB = d.piezas[alfil][negro];
    if ((WB | BB) == 0) {
        ev.alfilesApertura = ev.alfilesFinal = 0;
        return;
    }

    // The two diagonals through a square share no other square, so the two
    // counts simply add.
    int m = 0;
    for (u64 a = WB; a;) {
        int sq = popFirstBit(a);
        m += popCount(AtaquesAlfil(ev.ocupacion, sq));
    }
    for (u64 a = BB; a;) {
        int sq = popFirstBit(a);
        m -= popCount(AtaquesAlfil(ev.ocupacion, sq));
    }

    ev.alfilesApertura = m * parametros.movilidadAlfil.mg;
    ev.alfilesFinal = m * parametros.movilidadAlfil.eg;
}
