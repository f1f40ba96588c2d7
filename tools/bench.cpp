// varnak bench [DEPTH [THREADS]]: a fixed-depth search of a built-in set of
// positions, each named on standard error as it starts. On one thread its
// node count is the search's signature: any change to search, ordering or
// evaluation that alters the tree alters it.
// On more, the helpers' nodes count too, and the rate measures how the
// threads scale.
#include <chrono>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "board/fen.h"
#include "search/Ajedrez.h"
#include "tools/tools.h"

namespace {

const int kDefaultDepth = 8;
// The table the signature was taken with: another size fills and replaces
// differently, and so searches another tree.
const int kBenchHashMegabytes = 4;
const int kMaxDepth = 65;

// Openings, middlegames with castling rights, promotions and checks, endgames
// down to bare kings, a checkmate and a stalemate.
const char* const kPositions[] = {
    kFenInicial,
    "rnbqkbnr/pp1ppppp/8/2p5/4P3/8/PPPP1PPP/RNBQKBNR w KQkq c6 0 2",
    "r1bqkbnr/pppp1ppp/2n5/1B2p3/4P3/5N2/PPPP1PPP/RNBQK2R b KQkq - 3 3",
    "rnbqkb1r/ppp2ppp/4pn2/3p4/2PP4/2N5/PP2PPPP/R1BQKBNR w KQkq - 2 4",
    "rnbq1rk1/ppp1ppbp/3p1np1/8/2PPP3/2N2N2/PP2BPPP/R1BQK2R b KQ - 1 6",
    "r1bqk1nr/pppp1ppp/2n5/2b1p3/2B1P3/5N2/PPPP1PPP/RNBQK2R w KQkq - 4 4",
    "rnbqkbnr/ppp1p1pp/8/3pPp2/8/8/PPPP1PPP/RNBQKBNR w KQkq f6 0 3",
    "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1",
    "r4rk1/1pp1qppp/p1np1n2/2b1p1B1/2B1P1b1/P1NP1N2/1PP1QPPP/R4RK1 w - - 0 10",
    "rnbq1k1r/pp1Pbppp/2p5/8/2B5/8/PPP1NnPP/RNBQK2R w KQ - 1 8",
    "r2q1rk1/pP1p2pp/Q4n2/bbp1p3/Np6/1B3NBn/pPPP1PPP/R3K2R b KQ - 0 1",
    "r1b2rk1/2q1bppp/p2p1n2/np2p3/3PP3/5N1P/PPBN1PP1/R1BQR1K1 w - - 0 13",
    "3r1rk1/pp3ppp/2n1bq2/2b1p3/4P3/2NB1N2/PPQ2PPP/R4RK1 w - - 0 14",
    "r1bqr1k1/pp1n1pbp/2pp1np1/4p3/2PPP3/2N1BP2/PP1QN1PP/R3KB1R w KQ - 0 10",
    "2kr3r/ppp2ppp/2n1bn2/2b1p3/4P3/2N1BN2/PPP1BPPP/2KR3R w - - 0 11",
    "r1bqkb1r/pppp1ppp/2n2n2/4p2Q/2B1P3/8/PPPP1PPP/RNB1K1NR w KQkq - 4 4",
    "r1b1k2r/ppppqppp/2n5/2b1P3/2B5/2N2N2/PPP2nPP/R1BQK2R w KQkq - 0 8",
    "2r2rk1/1b2qppp/p3pn2/1p6/3N4/P1B1P3/1P2QPPP/2RR2K1 b - - 0 20",
    "r2qk2r/pb1nbppp/1pp1pn2/3p4/2PP4/1PN1PN2/PB2BPPP/R2QK2R w KQkq - 2 9",
    "4k3/8/8/8/8/8/4q3/4K3 w - - 0 1",
    "6k1/5ppp/8/8/8/8/5PPP/3R2K1 w - - 0 1",
    "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1",
    "8/k7/3p4/p2P1p2/P2P1P2/8/8/K7 w - - 0 1",
    "8/8/8/8/8/8/6k1/4K2R w K - 0 1",
    "4k3/1P6/8/8/8/8/K7/8 w - - 0 1",
    "3k4/8/8/8/8/8/8/R3K2R w KQ - 0 1",
    "r3k2r/8/8/8/8/8/8/R3K2R b KQkq - 0 1",
    "8/8/1k6/8/2PK4/8/8/8 w - - 0 1",
    "6k1/8/6K1/8/8/8/8/5Q2 w - - 0 1",
    "8/5pk1/6p1/8/8/6P1/1r3PK1/R7 w - - 0 1",
    "8/5k2/3b4/3p1p2/3P1P2/4B3/5K2/8 w - - 0 1",
    "8/3n1k2/5p2/5P2/8/3N4/5K2/8 w - - 0 1",
    "8/8/8/8/8/2k5/1p6/3K4 b - - 0 1",
    "7k/5Q2/6K1/8/8/8/8/8 b - - 0 1",
    "rnb1kbnr/pppp1ppp/8/4p3/6Pq/5P2/PPPPP2P/RNBQKBNR w KQkq - 1 3",
    "8/8/3k4/3p4/3P4/3K4/8/8 w - - 0 1",
};

// Each position is searched as a GUI would ask for it: "ucinewgame",
// "position fen F", "go depth D".
void SearchPosition(CPartida& partida, const char* fen, int depth) {
    partida.NewGame();
    partida.ClearHash();
    if (!partida.SetPosition(fen)) {
        fprintf(stderr, "bench: built-in position refused: %s\n", fen);
        exit(2);
    }
    CLimits limits;
    limits.maxDepth = depth;
    partida.Think(limits);
}

}  // namespace

int ToolBench(CPartida& partida, int argc, char** argv) {
    int depth = kDefaultDepth, threads = 1;
    if (argc > 2) {
        fprintf(stderr, "bench: at most two arguments, the depth (1 to %d) and the threads (1 to %d)\n", kMaxDepth,
                kMaxThreads);
        return 2;
    }
    if (argc >= 1 && !ParseNumber(argv[0], 1, kMaxDepth, &depth)) {
        fprintf(stderr, "bench: depth '%s' is not a whole number from 1 to %d\n", argv[0], kMaxDepth);
        return 2;
    }
    if (argc == 2 && !ParseNumber(argv[1], 1, kMaxThreads, &threads)) {
        fprintf(stderr, "bench: threads '%s' is not a whole number from 1 to %d\n", argv[1], kMaxThreads);
        return 2;
    }
    // With helpers the tree is no longer fixed: the count is then a rate's
    // numerator, not a signature.
    partida.SetThreads(threads);
    partida.ResizeHash(kBenchHashMegabytes);

    // No listener: the searches print nothing. A line a position on standard
    // error shows that a deep bench is at work; standard output keeps only
    // the totals, whose last line distributed testing reads.
    CSearchListener* listener = partida.Listener();
    partida.SetListener(nullptr);
    s64 total = 0;
    const int count = int(sizeof kPositions / sizeof kPositions[0]);
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < count; i++) {
        fprintf(stderr, "Position %d/%d: %s\n", i + 1, count, kPositions[i]);
        SearchPosition(partida, kPositions[i], depth);
        total += partida.TotalNodes();
    }
    auto end = std::chrono::steady_clock::now();
    partida.SetListener(listener);

    s64 ms = std::chrono::duration_cast<std::chrono::milliseconds>(end - start).count();
    s64 nps = total * 1000 / (ms > 0 ? ms : 1);
    printf("Total time (ms) : %" PRId64 "\n", ms);
    printf("Nodes searched  : %" PRId64 "\n", total);
    printf("Nodes/second    : %" PRId64 "\n", nps);
    printf("%" PRId64 " nodes %" PRId64 " nps\n", total, nps);
    return 0;
}
