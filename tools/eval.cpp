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
static const char* const kSpeedPositions[] = {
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
const int kDefaultRounds = 200000;
const int kMaxRounds = 100000000;

static int Speed(int argc, char** argv) {
    int rounds = kDefaultRounds;
    if (argc > 1) {
        fprintf(stderr, "eval --speed: at most one argument, the rounds (1 to %d)\n", kMaxRounds);
        return 2;
    }
    if (argc == 1 && !ParseNumber(argv[0], 1, kMaxRounds, &rounds)) {
        fprintf(stderr, "eval --speed: rounds '%s' is not a whole number from 1 to %d\n", argv[0], kMaxRounds);
        return 2;
    }
    const int n = int(sizeof kSpeedPositions / sizeof kSpeedPositions[0]);
    static CDiagrama boards[sizeof kSpeedPositions / sizeof kSpeedPositions[0]];
    for (int i = 0; i < n; i++) {
        const char* reason = nullptr;
        if (!boards[i].LeeFen(kSpeedPositions[i], 0, &reason)) {
            fprintf(stderr, "eval --speed: built-in position %d refused: %s\n", i, reason ? reason : "");
            return 2;
        }
    }
    long long sum = 0;
    clock_t start = clock();
    for (int k = 0; k < rounds; k++)
        for (int i = 0; i < n; i++) sum += Evalua(boards[i]);
    double seconds = double(clock() - start) / CLOCKS_PER_SEC;
    double evaluations = double(rounds) * n;
    printf("Evaluations: %.0f\nSeconds: %.3f\nEvaluations per second: %.0f\nChecksum: %lld\n", evaluations, seconds,
           seconds > 0 ? evaluations / seconds : 0.0, sum);
    return 0;
}

int ToolEval(int argc, char** argv) {
    IniciaTablas();
    if (argc > 0 && !strcmp(argv[0], "--speed")) return Speed(argc - 1, argv + 1);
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
    const char* reason = nullptr;
    if (!d.LeeFen(fen, 0, &reason)) {
        fprintf(stderr, "eval: %s\n", reason ? reason : "FEN refused");
        return 2;
    }
    CDetalleEval r;
    DetallaEval(d, r);
    EscribeDetalle(r, stdout);
    return 0;
}
