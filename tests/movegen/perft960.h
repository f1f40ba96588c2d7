// The Chess960 leaf counts of tests/movegen/perft960.epd, and boards that
// read their FEN as Chess960 positions.
#pragma once
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "board/Diagrama.h"

struct CasoPerft960 {
    std::string fen;
    std::vector<u64> cuentas;  // depth 1, 2, ...
};

// Every position of the file; empty when it cannot be read.
inline std::vector<CasoPerft960> LeePerft960() {
    std::vector<CasoPerft960> casos;
    std::ifstream in(VARNAK_SOURCE_DIR "/tests/movegen/perft960.epd");
    for (std::string linea; std::getline(in, linea);) {
        if (linea.empty() || linea[0] == '#') continue;
        std::istringstream campos(linea);
        CasoPerft960 c;
        std::getline(campos, c.fen, ';');
        while (!c.fen.empty() && c.fen.back() == ' ') c.fen.pop_back();
        for (std::string campo; std::getline(campos, campo, ';');) {
            std::istringstream cuenta(campo);
            std::string profundidad;
            u64 n = 0;
            cuenta >> profundidad >> n;
            c.cuentas.push_back(n);
        }
        casos.push_back(c);
    }
    return casos;
}

inline bool Lee960(CDiagrama& d, const std::string& fen) {
    d.ajedrez960 = true;
    return d.LeeFen(fen.c_str()) == 1;
}
