// The text diagram of a board, for debugging: white pieces as <P>, black as
// -P-, dark empty squares as a dot.
#include <cstring>

#include "board/Diagrama.h"
#include "protocol/output.h"

// Draws from the square array alone, so a bitboard out of step with it does not show here; the
// screen and log methods only choose the stream.
void CDiagrama::Dibuja(FILE* f) {
    static const char* const borde = "       +---+---+---+---+---+---+---+---+\n";
    memcpy(letrasPieza, " PCATDR", 8);
    fprintf(f, "\n%s", borde);
    for (int rank = 7; rank >= 0; rank--) {
        fprintf(f, "   %2d  ", rank + 1);
        for (int file = 0; file < 8; file++) {
            const int code = casillas[rank * 8 + file];
            char cell[4] = "   ";
            if (code) {
                // Code 12 is colour 1, kind 4, so the cell reads -T-.
                const char edge = code / 8 == blanco ? '<' : '-';
                cell[0] = edge;
                cell[1] = letrasPieza[code & 7];
                cell[2] = edge == '<' ? '>' : '-';
            } else if ((file + rank) % 2 == 0) {
                // a1 has file 0 and rank 0, an even sum, hence dark; h1 sums to 7 and stays blank.
                cell[1] = '.';
            }
            fprintf(f, "|%s", cell);
        }
        fprintf(f, "|\n%s", borde);
    }
    fprintf(f, "         a   b   c   d   e   f   g   h\n\n");
}

void CDiagrama::DibujaPantalla() {
    Dibuja(stdout);
    fflush(stdout);
}

void CDiagrama::DibujaLog() {
    // Appending keeps earlier diagrams; when the log cannot be opened, the call does nothing.
    FILE* f = fopen(kLogFile, "a+");
    if (!f) return;
    Dibuja(f);
    fclose(f);
}
