// varnak probe --path DIR --speed [N]: WDL and DTZ probes per second on N
// random legal positions of the set's 4-piece endings (a benchmark, as the
// search's probes are: the files' pages in memory after a first pass).
#include <chrono>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "board/Diagrama.h"
#include "syzygy/tablebase.h"
#include "tools/tools.h"

namespace {

const int kSpeedPieces = 4;
// The same positions every run, so that two builds time the same work.
const unsigned kSeed = 20240601;

// A legal placement of the ending's pieces (either side the stronger, either
// side to move) as a FEN, by drawing squares until the board takes it.
std::string RandomFen(const std::string& ending, std::mt19937& rng) {
    static CDiagrama d;
    for (;;) {
        char board[64] = {};
        const bool swap = rng() & 1;
        int colour = swap;
        bool ok = true;
        for (char c : ending) {
            if (c == 'v') {
                colour ^= 1;
                continue;
            }
            int sq;
            do sq = int(rng() % 64);
            while (board[sq]);
            if (c == 'P' && (sq < 8 || sq >= 56)) ok = false;
            board[sq] = colour ? char(c - 'A' + 'a') : c;
        }
        if (!ok) continue;
        std::string fen;
        for (int rank = 7; rank >= 0; rank--) {
            int empty = 0;
            for (int file = 0; file < 8; file++) {
                const char c = board[rank * 8 + file];
                if (!c) {
                    empty++;
                    continue;
                }
                if (empty) fen += char('0' + empty);
                empty = 0;
                fen += c;
            }
            if (empty) fen += char('0' + empty);
            if (rank) fen += '/';
        }
        fen += rng() & 1 ? " b - -" : " w - -";
        if (!d.LeeFen(fen.c_str())) continue;
        // The side not to move may not stand in check.
        if (d.Atacada(d.PosReyes[d.ColorJuegan ^ 1], d.ColorJuegan ^ 1)) continue;
        return fen;
    }
}

}  // namespace

int ProbeSpeed(const CTablebase& tb, int n) {
    const std::vector<std::string> endings = tb.Endings(kSpeedPieces);
    if (endings.empty()) {
        fprintf(stderr, "probe: no %d-piece tables in the set\n", kSpeedPieces);
        return 2;
    }
    std::mt19937 rng(kSeed);
    std::vector<CDiagrama> boards(n);
    for (int i = 0; i < n; i++) boards[i].LeeFen(RandomFen(endings[i % endings.size()], rng).c_str());

    using Clock = std::chrono::steady_clock;
    auto rate = [&](bool dtz) {
        long sum = 0, answered = 0;
        // The first pass brings the files' pages in; the second is timed.
        for (int pass = 0; pass < 2; pass++) {
            const auto start = Clock::now();
            sum = answered = 0;
            for (const CDiagrama& d : boards) {
                Wdl w;
                int v;
                const TbStatus s = dtz ? tb.ProbeDtz(d, v) : tb.ProbeWdl(d, w);
                if (s == TbStatus::ok) answered++, sum += dtz ? v : int(w);
            }
            const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
            if (pass == 1)
                printf("%s probes: %d positions, %ld answered, %.0f probes/second (checksum %ld)\n",
                       dtz ? "DTZ" : "WDL", n, answered, n / seconds, sum);
        }
    };
    printf("%zu endings of %d pieces\n", endings.size(), kSpeedPieces);
    rate(false);
    rate(true);
    return 0;
}
