/*
 * Draws a board as text into a stream the caller supplies; the two wrappers only pick that stream,
 * standard output or the log, and push the text out of its buffer.
 */
#include "protocol/diagram.h"

#include "protocol/output.h"

void Dibuja(const CDiagrama& d, FILE* f) {
    static const char* const borde = "       +---+---+---+---+---+---+---+---+\n";
    // The engine's own piece letters: peon, caballo, alfil, torre, dama, rey.
    static const char letras[] = " PCATDR";
    fprintf(f, "\n%s", borde);
    for (int rank = 7; rank >= 0; rank--) {
        fprintf(f, "   %2d  ", rank + 1);
        for (int file = 0; file < 8; file++) {
            // Squares count from a1 = 0 along each rank, so e4 is 3 * 8 + 4 = 28.
            const int code = d.casillas[rank * 8 + file];
            char cell[4] = "   ";
            if (code) {
                const char edge = code / 8 == blanco ? '<' : '-';
                cell[0] = edge;
                cell[1] = letras[code & 7];
                cell[2] = edge == '<' ? '>' : '-';
            } else if ((file + rank) % 2 == 0) {
                // An even sum is a dark square: a1 gives 0 + 0.
                cell[1] = '.';
            }
            fprintf(f, "|%s", cell);
        }
        fprintf(f, "|\n%s", borde);
    }
    fprintf(f, "         a   b   c   d   e   f   g   h\n\n");
}

void DibujaPantalla(const CDiagrama& d) {
    Dibuja(d, stdout);
    fflush(stdout);
}

void DibujaLog(const CDiagrama& d) {
    // Append mode keeps earlier diagrams and creates a missing file.
    FILE* f = fopen(kLogFile, "a+");
    if (!f) return;
    Dibuja(d, f);
    fclose(f);
}
