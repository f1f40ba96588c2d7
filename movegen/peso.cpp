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
    if ((amenazadas & squareMask[jugada.desglose.desde]) && EsSegura(jugada)) return 80;
    if (jugada.desglose.jaque) return EsSegura(jugada) ? 65 : 21;
    return 64;
}
