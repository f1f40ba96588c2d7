// The tables the tests read: a few small endings kept in the repository
// (tests/syzygy/tables, the published files; MD5SUMS there), and the board
// helpers the suites share.
#pragma once
#include <stdexcept>
#include <string>

#include "board/Diagrama.h"

inline std::string TablesDir() { return std::string(VARNAK_SOURCE_DIR) + "/tests/syzygy/tables"; }

// The position of a FEN the test knows to be good.
inline CDiagrama Board(const std::string& fen) {
    CDiagrama d;
    if (!d.LeeFen(fen.c_str())) throw std::runtime_error("bad test FEN: " + fen);
    return d;
}

// The same position with the colours exchanged and the board turned over:
// its outcome and distance for the side to move are the same.
inline CDiagrama ColourFlipped(const CDiagrama& d) {
    char fen[kLargoFen];
    d.EscribeFen(fen);
    CDiagrama f;
    f.LeeFen(fen, 1);
    return f;
}
