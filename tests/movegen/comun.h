// Helpers shared by the move generation tests.
#pragma once
#include <string>
#include <vector>

#include "board/Diagrama.h"
#include "board/move.h"
#include "movegen/Sort.h"
#include "movegen/jugadas.h"
#include "tests/movegen/sort_abierto.h"
#include "tests/board/texto.h"

// Reads a FEN the board must accept.
inline bool Lee(CDiagrama& d, const char* fen) { return d.LeeFen(fen) == 1; }

// A position only an illegal history reaches (the side not to move in
// check), which the FEN reader and MueveTexto refuse: a position the reader
// takes and a pseudo-legal word that leaves the mover's king attacked, made
// on the board directly.
inline bool LeeTrasJugada(CDiagrama& d, const char* fen, const char* jugada) {
    if (!Lee(d, fen)) return false;
    const u32 w = BuscaJugada(d, jugada);
    if (!w || d.EsLegal(int(w))) return false;
    d.Mueve(CJugada(w));
    return true;
}

inline std::vector<std::string> Textos(const CJugada* lista, int n) {
    std::vector<std::string> t;
    for (int i = 0; i < n; i++) t.push_back(Texto(lista[i]));
    return t;
}

// Every word the staged picker hands out, in order, weights included.
inline std::vector<CJugada> Reparto(CSort& sort) {
    std::vector<CJugada> r;
    for (CJugada w = sort.Siguiente(); w != 0; w = sort.Siguiente()) r.push_back(w);
    return r;
}

inline std::vector<std::string> Textos(const std::vector<CJugada>& l) { return Textos(l.data(), int(l.size())); }

// The position's GeneraJugadas list.
inline CListaJugadas Lista(const CDiagrama& d) {
    CListaJugadas l;
    GeneraJugadas(d, l);
    return l;
}

// The list entry with this text, or 0.
inline CJugada EnLista(const CListaJugadas& l, const std::string& texto) {
    for (int i = 0; i < l.n; i++)
        if (texto == Texto(l.jugadas[i])) return l.jugadas[i];
    return 0;
}

// The word the generators write for this text in this position, or 0.
inline CJugada Generada(const CDiagrama& d, const std::string& texto) {
    return EnLista(Lista(d), texto) & kMascaraJugada;
}
