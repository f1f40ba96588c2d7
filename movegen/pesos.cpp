// The weight rows of a single word below the hash move and the killers.
#include "board/bitboard.h"
#include "movegen/Sort.h"

int CSort::PesoCaptura(CJugada* jugada) {
    const CDesglose& j = jugada->desglose;
    const int s = j.captura + j.corona;
    if (CapturaBuena(jugada)) return s + kPesoCapturaAprobada;
    // Taking something cheaper than the capturing piece without approval
    // waits among the quiet moves; a promotion always stays a good capture.
    if (j.corona == ninguna && valorPieza[j.captura] < valorPieza[j.pieza]) return s + kPesoCapturaPerdedora;
    return s + kUmbralCapturasBuenas;
}

int CSort::PesoTranquila(CJugada jugada) {
    const bool amenazada = (amenazadas & squareMask[jugada.desglose.desde]) != 0;
    if (!amenazada && !jugada.desglose.jaque) return kPesoTranquila;
    // One safety test serves both rows: a threatened piece that checks from
    // an unsafe square is judged once, not twice.
    const bool segura = EsSegura(jugada);
    if (amenazada && segura) return kPesoHuidaSegura;
    if (jugada.desglose.jaque) return segura ? kPesoJaqueSeguro : kPesoJaqueArriesgado;
    return kPesoTranquila;
}
