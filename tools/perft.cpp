// varnak perft [--960] DEPTH [FEN...]: leaf counts per legal root move and in
// total. A Chess960 position (the flag, or a castling field in Shredder-FEN)
// lists its castling as the king taking its rook.
#include <cinttypes>
#include <cstdio>

#include "board/Diagrama.h"
#include "board/fen.h"
#include "movegen/perft.h"
#include "tools/tools.h"

namespace {

// Deeper than any count the tool could finish.
const int kMaxDepth = 20;

// A whole number 0..kMaxDepth, digits only.
bool ReadDepth(const char* text, int& depth) {
    if (text[0] == 0) return false;
    int value = 0;
    for (const char* c = text; *c; c++) {
        if (*c < '0' || *c > '9') return false;
        value = value * 10 + (*c - '0');
        if (value > kMaxDepth) return false;
    }
    depth = value;
    return true;
}

}  // namespace

int ToolPerft(int argc, char** argv) {
    int depth;
    bool chess960 = TakeFlag960(argc, argv);
    if (argc < 1) {
        fprintf(stderr, "perft: missing depth (usage: varnak perft [--960] DEPTH [FEN...])\n");
        return 2;
    }
    if (!ReadDepth(argv[0], depth)) {
        fprintf(stderr, "perft: the depth must be a whole number from 0 to %d\n", kMaxDepth);
        return 2;
    }
    char fen[1024];
    const char* text = kFenInicial;
    if (argc > 1) {
        if (!JoinArgs(argc - 1, argv + 1, fen, sizeof fen)) {
            fprintf(stderr, "perft: FEN text too long\n");
            return 2;
        }
        text = fen;
        chess960 = chess960 || CastlingByFile(fen);
    }
    CDiagrama board;
    board.ajedrez960 = chess960;
    const char* reason = nullptr;
    if (!board.LeeFen(text, 0, &reason)) {
        fprintf(stderr, "perft: FEN refused: %s\n", reason ? reason : "unreadable");
        return 2;
    }
    CDivision rootMoves[kMaxJugadas];
    const int n = PerftRaiz(board, depth, rootMoves);
    u64 total = depth == 0 ? 1 : 0;
    for (int i = 0; i < n; i++) {
        char moveText[kLargoTextoJugada];
        printf("%s: %" PRIu64 "\n", TextoJugada(rootMoves[i].jugada, moveText), rootMoves[i].nodos);
        total += rootMoves[i].nodos;
    }
    printf("\nNodes searched: %" PRIu64 "\n", total);
    return 0;
}
