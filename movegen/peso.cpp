// The weight rows of a single word below the hash move and the killers.
#include "board/bitboard.h"
#include "movegen/Sort.h"

int CSort::PesoCaptura(CJugada* jugada) {
    const CDesglose& j = jugada->desglose;
    const int s = j.captura + j.corona;
    if (CapturaBuena(jugada)) return s + 320;
    // Taking something cheaper than the capturing piece without approval
    // waits among the quiet moves; a promotion always stays a good capture.
    if (j.corona == ninguna && valorPieza[j.captura] < valorPieza[j.pieza]) return s + 16;
    return s + 256;
}

int CSort::PesoTranquila(CJugada jugada) {
    const bool amenazada = (amenazadas & squareMask[jugada.desglose.desde]) != 0;
    if (!amenazada && !jugada.desglose.jaque) return 64;
    // One safety test serves both rows: a threatened piece that checks from
    // an unsafe square is judged once, not twice.
    const bool segura = EsSegura(jugada);
    if (amenazada && segura) return 80;
    if (jugada.desglose.jaque) return segura ? 65 : 21;
    return 64;
}
