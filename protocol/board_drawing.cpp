/*
 * Renders a position as a fixed-width text grid on a stream the caller supplies; the two wrappers
 * differ only in which stream they pass and how its text gets flushed.
 */
#include "protocol/board_drawing.h"

#include "protocol/output.h"

void DrawBoard(const CDiagrama& d, FILE* f) {
    static const char* const kBorder = "       +---+---+---+---+---+---+---+---+\n";
    // The engine's own piece letters: peon, caballo, alfil, torre, dama, rey.
    static const char kLetters[] = " PCATDR";
    fprintf(f, "\n%s", kBorder);
    for (int rank = 7; rank >= 0; rank--) {
        fprintf(f, "   %2d  ", rank + 1);
        for (int file = 0; file < 8; file++) {
            // Squares count from a1 = 0 along each rank, so e4 (file 4, rank 3) is 28.
            const int code = d.casillas[rank * 8 + file];
            char cell[4] = "   ";
            if (code) {
                const char edge = code / 8 == blanco ? '<' : '-';
                cell[0] = edge;
                // The low three bits index the letters, whose leading blank keeps 1 for P.
                cell[1] = kLetters[code & 7];
                cell[2] = edge == '<' ? '>' : '-';
            } else if ((file + rank) % 2 == 0) {
                cell[1] = '.';
            }
            fprintf(f, "|%s", cell);
        }
        fprintf(f, "|\n%s", kBorder);
    }
    fprintf(f, "         a   b   c   d   e   f   g   h\n\n");
}

void DrawBoardOnScreen(const CDiagrama& d) {
    DrawBoard(d, stdout);
    fflush(stdout);
}

void DrawBoardToLog(const CDiagrama& d) {
    FILE* f = fopen(kLogFile, "a+");
    if (!f) return;
    DrawBoard(d, f);
    // Closing also flushes the diagram to the file.
    fclose(f);
}
