// varnak eval [--960] FEN...: the static evaluation broken into its terms; a
// Chess960 position as show and perft read one.
// varnak eval --speed [N]: evaluations per second over a fixed position set,
// N rounds (1 to 100000000, default 200000); a benchmark for the evaluation
// alone.
#include <cstdio>
#include <cstring>
#include <ctime>

#include "board/Diagrama.h"
#include "board/fen.h"
#include "eval/detalle.h"
#include "eval/evaluacion.h"
#include "eval/tablas.h"
#include "tools/tools.h"

// Openings, middle games, endings and the special endings, fixed so that
// figures compare from one build to the next.
static const char* const posicionesVelocidad[] = {
    kFenInicial,
    "r1bqkb1r/pppp1ppp/2n2n2/4p3/2B1P3/5N2/PPPP1PPP/RNBQK2R w KQkq - 4 4",
    "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1",
    "r2q1rk1/pp2bppp/2n1pn2/3p4/2PP4/2N1PN2/PP3PPP/R1BQ1RK1 b - - 0 9",
    "2r2rk1/1b2qppp/p3pn2/1p6/3N4/P1B1P3/1P2QPPP/2RR2K1 w - - 0 20",
    "r4rk1/1pp1qppp/p1np1n2/2b1p1B1/2B1P1b1/P1NP1N2/1PP1QPPP/R4RK1 w - - 0 10",
    "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1",
    "8/5pk1/6p1/3B4/8/6P1/1b3PK1/8 w - - 0 40",
    "8/8/4k3/8/2P5/4K3/8/8 w - - 0 1",
    "6k1/5ppp/8/8/8/8/5PPP/3R2K1 w - - 0 1",
    "8/3k4/8/3P4/3K4/8/8/8 b - - 0 1",
    "4k3/8/8/8/8/8/8/4K2N w - - 0 1",
};

// Rounds: the default takes a small fraction of a second; the most, a few
// hundred times as long (under a minute where the default takes 0.05 s).
const int kRondasPorDefecto = 200000;
const int kMaxRondas = 100000000;

static int Velocidad(int argc, char** argv) {
    int rondas = kRondasPorDefecto;
    if (argc > 1) {
        fprintf(stderr, "eval --speed: at most one argument, the rounds (1 to %d)\n", kMaxRondas);
        return 2;
    }
    if (argc == 1 && !ParseNumber(argv[0], 1, kMaxRondas, &rondas)) {
        fprintf(stderr, "eval --speed: rounds '%s' is not a whole number from 1 to %d\n", argv[0], kMaxRondas);
        return 2;
    }
    const int n = int(sizeof posicionesVelocidad / sizeof posicionesVelocidad[0]);
    static CDiagrama tableros[sizeof posicionesVelocidad / sizeof posicionesVelocidad[0]];
    for (int i = 0; i < n; i++) {
        const char* motivo = nullptr;
        if (!tableros[i].LeeFen(posicionesVelocidad[i], 0, &motivo)) {
            fprintf(stderr, "eval --speed: built-in position %d refused: %s\n", i, motivo ? motivo : "");
            return 2;
        }
    }
    long long suma = 0;
    clock_t inicio = clock();
    for (int k = 0; k < rondas; k++)
        for (int i = 0; i < n; i++) suma += Evalua(tableros[i]);
    double segundos = double(clock() - inicio) / CLOCKS_PER_SEC;
    double evaluaciones = double(rondas) * n;
    printf("Evaluations: %.0f\nSeconds: %.3f\nEvaluations per second: %.0f\nChecksum: %lld\n", evaluaciones, segundos,
           segundos > 0 ? evaluaciones / segundos : 0.0, suma);
    return 0;
}

int ToolEval(int argc, char** argv) {
    IniciaTablas();
    if (argc > 0 && !strcmp(argv[0], "--speed")) return Velocidad(argc - 1, argv + 1);
    const bool flag960 = TakeFlag960(argc, argv);
    if (argc == 0) {
        fprintf(stderr, "eval: usage: varnak eval [--960] FEN...\n");
        return 2;
    }
    char fen[4096];
    if (!JoinArgs(argc, argv, fen, int(sizeof fen))) {
        fprintf(stderr, "eval: the FEN is too long\n");
        return 2;
    }
    CDiagrama d;
    d.ajedrez960 = flag960 || CastlingByFile(fen);
    const char* motivo = nullptr;
    if (!d.LeeFen(fen, 0, &motivo)) {
        fprintf(stderr, "eval: %s\n", motivo ? motivo : "FEN refused");
        return 2;
    }
    CDetalleEval r;
    DetallaEval(d, r);
    EscribeDetalle(r, stdout);
    return 0;
}
