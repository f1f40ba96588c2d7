// Helpers shared by the move generation tests.
#pragma once
#include <string>
#include <vector>

#include "board/Diagrama.h"
#include "board/move.h"
#include "movegen/Sort.h"

// Reads a FEN the board must accept.
inline bool Lee(CDiagrama& d, const char* fen) { return d.LeeFen(fen) == 1; }

inline std::vector<std::string> Textos(const CJugada* lista, int n) {
    std::vector<std::string> t;
    for (int i = 0; i < n; i++) t.push_back(TextoJugada(lista[i]));
    return t;
}

// Every word the staged picker hands out, in order, weights included.
inline std::vector<CJugada> Reparto(CSort& sort) {
    std::vector<CJugada> r;
    for (CJugada w = sort.Siguiente(); w != 0; w = sort.Siguiente()) r.push_back(w);
    return r;
}

inline std::vector<std::string> Textos(const std::vector<CJugada>& l) { return Textos(l.data(), int(l.size())); }

// The board's list entry with this text, or 0.
inline CJugada EnLista(const CDiagrama& d, const std::string& texto) {
    for (int i = 0; i < d.numJugadas; i++)
        if (texto == TextoJugada(u32(d.jugadas[i]))) return u32(d.jugadas[i]);
    return 0;
}

// The word the generators write for this text in this position, or 0.
inline CJugada Generada(CDiagrama& d, const std::string& texto) {
    d.GeneraJugadas();
    return EnLista(d, texto) & MASCARA_JUGADA;
}
