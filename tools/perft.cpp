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

// A whole number 0..20, digits only.
bool LeeProfundidad(const char* texto, int& profundidad) {
    if (texto[0] == 0) return false;
    int valor = 0;
    for (const char* c = texto; *c; c++) {
        if (*c < '0' || *c > '9') return false;
        valor = valor * 10 + (*c - '0');
        if (valor > 20) return false;
    }
    profundidad = valor;
    return true;
}

}  // namespace

int ToolPerft(int argc, char** argv) {
    int profundidad;
    bool ajedrez960 = TakeFlag960(argc, argv);
    if (argc < 1) {
        fprintf(stderr, "perft: missing depth (usage: varnak perft [--960] DEPTH [FEN...])\n");
        return 2;
    }
    if (!LeeProfundidad(argv[0], profundidad)) {
        fprintf(stderr, "perft: the depth must be a whole number from 0 to 20\n");
        return 2;
    }
    char fen[1024];
    const char* texto = kFenInicial;
    if (argc > 1) {
        if (!JoinArgs(argc - 1, argv + 1, fen, sizeof fen)) {
            fprintf(stderr, "perft: FEN text too long\n");
            return 2;
        }
        texto = fen;
        ajedrez960 = ajedrez960 || CastlingByFile(fen);
    }
    CDiagrama diagrama;
    diagrama.ajedrez960 = ajedrez960;
    const char* motivo = nullptr;
    if (!diagrama.LeeFen(texto, 0, &motivo)) {
        fprintf(stderr, "perft: FEN refused: %s\n", motivo ? motivo : "unreadable");
        return 2;
    }
    CDivision division[kMaxJugadas];
    const int n = PerftRaiz(diagrama, profundidad, division);
    u64 total = profundidad == 0 ? 1 : 0;
    for (int i = 0; i < n; i++) {
        char texto[kLargoTextoJugada];
        printf("%s: %" PRIu64 "\n", TextoJugada(division[i].jugada, texto), division[i].nodos);
        total += division[i].nodos;
    }
    printf("\nNodes searched: %" PRIu64 "\n", total);
    return 0;
}
