// Bishops: mobility along both diagonals.
#include "board/Diagrama.h"
#include "board/bitboard.h"
#include "eval/parametros.h"

void CDiagrama::EvaluaAlfiles() {
    const u64 WB = piezas[alfil][blanco], BB = piezas[alfil][negro];
    if ((WB | BB) == 0) {
        alfilesApertura = alfilesFinal = 0;
        return;
    }

    // The two diagonals through a square share no other square, so the two
    // counts simply add.
    int m = 0;
    for (u64 a = WB; a;) {
        int sq = popFirstBit(a);
        m += popCount(diagAttacks(ocupacion, sq) | antidiagAttacks(ocupacion, sq));
    }
    for (u64 a = BB; a;) {
        int sq = popFirstBit(a);
        m -= popCount(diagAttacks(ocupacion, sq) | antidiagAttacks(ocupacion, sq));
    }

    alfilesApertura = m * parametros.movilidadAlfil.mg;
    alfilesFinal = m * parametros.movilidadAlfil.eg;
}
