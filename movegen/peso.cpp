// The weight rows of a single word below the hash move and the killers.
#include "board/bitboard.h"
#include "movegen/Sort.h"

int CSort::PesoCaptura(CJugada* jugada) {
    const CDesglose& j = jugada->desglose;
    const int s = j.captura + j.corona;
    if (CapturaBuena(jugada)) return s + PESO_CAPTURA_APROBADA;
    // Taking something cheaper than the capturing piece without approval
    // waits among the quiet moves; a promotion always stays a good capture.
    if (j.corona == ninguna && valorPieza[j.captura] < valorPieza[j.pieza]) return s + PESO_CAPTURA_PERDEDORA;
    return s + UMBRAL_CAPTURAS_BUENAS;
}

int CSort::PesoTranquila(CJugada jugada) {
    const bool amenazada = (amenazadas & squareMask[jugada.desglose.desde]) != 0;
    if (!amenazada && !jugada.desglose.jaque) return PESO_TRANQUILA;
    // One safety test serves both rows: a threatened piece that checks from
    // an unsafe square is judged once, not twice.
    const bool segura = EsSegura(jugada);
    if (amenazada && segura) return PESO_HUIDA_SEGURA;
    if (jugada.desglose.jaque) return segura ? PESO_JAQUE_SEGURO : PESO_JAQUE_ARRIESGADO;
    return PESO_TRANQUILA;
}
