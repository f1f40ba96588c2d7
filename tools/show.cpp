// varnak show [--960] FEN...: the diagram of a position and its FEN as the
// engine writes it; a Chess960 position (the flag, or a castling field in
// Shredder-FEN) in Shredder-FEN.
#include <cstdio>

#include "board/Diagrama.h"
#include "protocol/board_drawing.h"
#include "tools/tools.h"

int ToolShow(int argc, char** argv) {
    const bool flag960 = TakeFlag960(argc, argv);
    if (argc < 1) {
        fprintf(stderr, "usage: varnak show [--960] FEN...\n");
        return 2;
    }
    char fen[4096];
    if (!JoinArgs(argc, argv, fen, sizeof fen)) {
        fprintf(stderr, "show: FEN text too long\n");
        return 2;
    }
    static CDiagrama d;
    d.ajedrez960 = flag960 || CastlingByFile(fen);
    const char* reason = "refused";
    if (!d.LeeFen(fen, 0, &reason)) {
        fprintf(stderr, "show: FEN refused: %s\n", reason);
        return 2;
    }
    DrawBoardOnScreen(d);
    char text[kLargoFen];
    printf("%s\n", d.EscribeFen(text));
    return 0;
}
