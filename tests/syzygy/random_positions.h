// Random legal positions of an ending, for the tests that sample the
// larger tables: the pieces of the name on distinct squares (pawns off the
// first and last ranks), either side the stronger, either side to move,
// the side not to move not in check.
#pragma once
#include <random>
#include <string>
#include <vector>

#include "board/Diagrama.h"

inline std::vector<CDiagrama> RandomPositions(const std::string& ending, int n, unsigned seed) {
    std::mt19937 rng(seed);
    std::vector<CDiagrama> out;
    CDiagrama d;
    while (int(out.size()) < n) {
        char board[64] = {};
        int colour = rng() & 1;
        bool ok = true;
        for (char c : ending) {
            if (c == 'v') {
                colour ^= 1;
                continue;
            }
            int sq;
            do sq = int(rng() % 64);
            while (board[sq]);
            if (c == 'P' && (sq < 8 || sq >= 56)) ok = false;
            board[sq] = colour ? char(c - 'A' + 'a') : c;
        }
        if (!ok) continue;
        std::string fen;
        for (int rank = 7; rank >= 0; rank--) {
            for (int file = 0; file < 8; file++) fen += board[rank * 8 + file] ? board[rank * 8 + file] : '1';
            if (rank) fen += '/';
        }
        fen += rng() & 1 ? " b - -" : " w - -";
        if (!d.LeeFen(fen.c_str())) continue;
        if (d.Atacada(d.PosReyes[d.ColorJuegan ^ 1], d.ColorJuegan ^ 1)) continue;
        out.push_back(d);
    }
    return out;
}

#include "movegen/jugadas.h"

// The legal moves of d by the move generator and a make of each word.
inline std::vector<u32> TestLegalMoves(CDiagrama& d) {
    CListaJugadas list;
    GeneraJugadas(d, list);
    std::vector<u32> out;
    for (int i = 0; i < list.n; i++) {
        const u32 m = list.jugadas[i] & kMascaraJugada;
        if (d.EsLegal(m)) out.push_back(m);
    }
    return out;
}
