// Move and FEN text as strings, for comparisons in the tests of every layer.
#pragma once
#include <string>

#include "board/Diagrama.h"
#include "board/move.h"

inline std::string Texto(CJugada jugada) {
    char texto[kLargoTextoJugada];
    return TextoJugada(jugada, texto);
}

inline std::string Fen(const CDiagrama& d) {
    char fen[kLargoFen];
    return d.EscribeFen(fen);
}
