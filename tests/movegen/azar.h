// Positions of random legal games from the varied positions, for the tests
// that hold a fast rule against a plain one everywhere on the board.
#pragma once
#include <random>
#include <string>
#include <vector>

#include "tests/movegen/comun.h"
#include "tests/movegen/posiciones.h"

// Every position along partidas games of up to jugadas random legal moves
// from each of the varied positions, so that material thins out as the
// games go on; a game ends early at mate or stalemate.
inline std::vector<std::string> PosicionesAlAzar(unsigned semilla, int partidas, int jugadas) {
    std::mt19937 azar(semilla);
    std::vector<std::string> fens;
    for (const char* inicio : kPosicionesVariadas) {
        for (int p = 0; p < partidas; p++) {
            CDiagrama d;
            if (!Lee(d, inicio)) return {};
            for (int j = 0; j < jugadas; j++) {
                fens.push_back(Fen(d));
                const CListaJugadas l = Lista(d);
                std::vector<u32> legales;
                for (int i = 0; i < l.n; i++)
                    if (CJugada(l.jugadas[i]).desglose.captura != rey && d.EsLegal(int(l.jugadas[i])))
                        legales.push_back(l.jugadas[i]);
                if (legales.empty()) break;
                d.Mueve(CJugada(legales[azar() % legales.size()]));
            }
        }
    }
    return fens;
}
