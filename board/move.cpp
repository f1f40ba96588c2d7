// Coordinate text of a move word, and the move predicates that need a board.
#include "board/move.h"

#include "board/Diagrama.h"

const char* TextoJugada(CJugada jugada, char (&texto)[kLargoTextoJugada]) {
    const int desde = jugada.desglose.desde, hasta = jugada.desglose.hasta, corona = jugada.desglose.corona;
    texto[0] = char('a' + (desde & 7));
    texto[1] = char('1' + (desde >> 3));
    texto[2] = char('a' + (hasta & 7));
    texto[3] = char('1' + (hasta >> 3));
    texto[4] = corona ? " pnbrqk"[corona] : 0;
    texto[5] = 0;
    return texto;
}

bool CDiagrama::PeonASeptima(const CJugada& j) const {
    const int code = casillas[j.desglose.desde], fila = j.desglose.hasta >> 3;
    return (code == blanco * 8 + peon && fila == 6) || (code == negro * 8 + peon && fila == 1);
}
