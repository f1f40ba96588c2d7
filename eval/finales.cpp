#include "eval/finales.h"

#include "board/mascaras.h"

FinalEspecial ClasificaFinal(const CDiagrama& d) {
    if (!d.pocasPiezas) return finalNinguno;
    if (d.cuentaFase == 32) {
        if (d.peones == 0) return finalReyes;
        if (d.peones == 1) return finalReyPeonRey;
    } else if (d.cuentaFase == 31 && d.peones == 0) {
        return finalMenorSolo;
    }
    return finalNinguno;
}

int DivisorAlfiles(const CDiagrama& d) {
    if (d.fase <= 13 || d.alfilesBlancos != 1 || d.alfilesNegros != 1) return 16;
    const u64 WB = d.piezas[alfil][blanco], BB = d.piezas[alfil][negro];
    bool opuestos = ((WB & CASILLAS_CLARAS) && (BB & CASILLAS_OSCURAS)) ||
                    ((WB & CASILLAS_OSCURAS) && (BB & CASILLAS_CLARAS));
    return opuestos ? d.fase + 17 : 16;
}
