/*
 * Tells from the counts which endings skip the positional terms, and how far opposite bishops
 * shrink the score.
 */
#include "eval/finales.h"

#include "board/mascaras.h"

FinalEspecial ClasificaFinal(const CEvaluacion& ev) {
    if (!ev.pocasPiezas) return finalNinguno;
    if (ev.cuentaFase == 32) {
        if (ev.peones == 0) return finalReyes;
        if (ev.peones == 1) return finalReyPeonRey;
    } else if (ev.cuentaFase == 31 && ev.peones == 0) {
        // 31 means a single minor piece: a rook would take off 3, a queen 6.
        return finalMenorSolo;
    }
    return finalNinguno;
}

int DivisorAlfiles(const CDiagrama& d, const CEvaluacion& ev) {
    if (ev.fase <= 13 || ev.alfilesBlancos != 1 || ev.alfilesNegros != 1) return 16;
    const u64 WB = d.piezas[alfil][blanco], BB = d.piezas[alfil][negro];
    bool opuestos = ((WB & kCasillasClaras) && (BB & kCasillasOscuras)) ||
                    ((WB & kCasillasOscuras) && (BB & kCasillasClaras));
    // With bishops alone cuentaFase is 30, fase 15 and the divisor 32, which halves the score.
    return opuestos ? ev.fase + 17 : 16;
}
