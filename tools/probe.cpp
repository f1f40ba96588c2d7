// varnak probe [--path DIR] FEN...: what the endgame tables say about a
// position and about each of its legal moves, best first for the side to
// move, as players' tablebase pages list them. --lines probes FEN lines of
// standard input (for scripts), --speed times probes (tools/probe_speed.cpp).
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "board/Diagrama.h"
#include "syzygy/tablebase.h"
#include "tools/tools.h"

namespace {

// --speed: the positions it times by default and at most.
const int kDefaultSpeedPositions = 100000;
const int kMaxSpeedPositions = 10000000;

// Where the tables are when no --path is given.
const char* const kPathVariable = "VARNAK_SYZYGY_PATH";

const char* StatusReason(TbStatus s) {
    switch (s) {
        case TbStatus::ok: return "ok";
        case TbStatus::castling: return "the position has castling rights, which the tables leave out";
        case TbStatus::tooManyPieces: return "more pieces than the largest table found";
        case TbStatus::missing: return "not in the tables: a table it needs is missing";
        case TbStatus::damaged: return "a table it needs is damaged";
    }
    return "?";
}

// Higher is better for the side to move: the outcome first; among wins a
// mate, then a capture or pawn move, then the shortest distance; among
// losses the longest distance, a zeroing move last.
long SortKey(const CTbMove& m) {
    long key = long(int(m.wdl)) * 1000000;
    const int d = std::abs(m.dtz);
    if (m.wdl == Wdl::win || m.wdl == Wdl::cursedWin) key += m.mate ? 200000 : m.zeroing ? 100000 : 50000 - d;
    if (m.wdl == Wdl::loss || m.wdl == Wdl::blessedLoss) key += m.zeroing ? 0 : 1 + d;
    return key;
}

// One line for each FEN line of standard input: the WDL and DTZ, or the
// status; for scripts that hold the prober against another.
int ProbeLines(const CTablebase& tb) {
    static CDiagrama d;
    char line[4096];
    while (fgets(line, sizeof line, stdin)) {
        line[strcspn(line, "\r\n")] = 0;
        const char* reason = "refused";
        if (!d.LeeFen(line, 0, &reason)) {
            printf("refused\n");
            continue;
        }
        Wdl wdl;
        int dtz = 0;
        const TbStatus s = tb.ProbeWdl(d, wdl);
        const TbStatus t = s == TbStatus::ok ? tb.ProbeDtz(d, dtz) : s;
        if (s != TbStatus::ok)
            printf("%s\n", StatusReason(s));
        else if (t != TbStatus::ok)
            printf("%d ?\n", int(wdl));
        else
            printf("%d %d\n", int(wdl), dtz);
    }
    return 0;
}

}  // namespace

int ToolProbe(int argc, char** argv) {
    std::string path;
    bool pathGiven = false, lines = false;
    if (argc >= 2 && !strcmp(argv[0], "--path")) {
        path = argv[1];
        pathGiven = true;
        argc -= 2;
        argv += 2;
    }
    if (argc >= 1 && !strcmp(argv[0], "--lines")) {
        lines = true;
        argc--;
        argv++;
    }
    int speed = 0;
    if (argc >= 1 && !strcmp(argv[0], "--speed")) {
        speed = argc >= 2 ? atoi(argv[1]) : kDefaultSpeedPositions;
        if (speed < 1 || speed > kMaxSpeedPositions) {
            fprintf(stderr, "probe: --speed takes 1 to %d positions\n", kMaxSpeedPositions);
            return 2;
        }
        argc = 0;
    }
    if (argc < 1 && !lines && !speed) {
        fprintf(stderr, "usage: varnak probe [--path DIR] FEN...\n");
        return 2;
    }
    if (!pathGiven) {
        const char* env = getenv(kPathVariable);
        if (!env || !*env) {
            fprintf(stderr, "probe: no tables: give --path DIR or set %s\n", kPathVariable);
            return 2;
        }
        path = env;
    }
    if (lines || speed) {
        static CTablebase tb;
        const CTbOpenReport report = tb.Open(path);
        for (const std::string& p : report.problems) fprintf(stderr, "probe: %s\n", p.c_str());
        return lines ? ProbeLines(tb) : ProbeSpeed(tb, speed);
    }
    char fen[4096];
    if (!JoinArgs(argc, argv, fen, sizeof fen)) {
        fprintf(stderr, "probe: FEN text too long\n");
        return 2;
    }
    static CDiagrama d;
    const char* reason = "refused";
    if (!d.LeeFen(fen, 0, &reason)) {
        fprintf(stderr, "probe: FEN refused: %s\n", reason);
        return 2;
    }

    static CTablebase tb;
    const CTbOpenReport report = tb.Open(path);
    for (const std::string& p : report.problems) fprintf(stderr, "probe: %s\n", p.c_str());
    if (report.files == 0) {
        fprintf(stderr, "probe: no tablebase files in %s\n", path.c_str());
        return 2;
    }

    Wdl wdl;
    TbStatus s = tb.ProbeWdl(d, wdl);
    if (s != TbStatus::ok) {
        fprintf(stderr, "probe: %s\n", StatusReason(s));
        return 2;
    }
    static CTbMoveList list;
    s = tb.ProbeMoves(d, list);
    if (s != TbStatus::ok) {
        fprintf(stderr, "probe: %s\n", StatusReason(s));
        return 2;
    }
    int dtz = 0;
    const TbStatus dtzStatus = tb.ProbeDtz(d, dtz);
    if (dtzStatus == TbStatus::damaged) {
        fprintf(stderr, "probe: %s\n", StatusReason(dtzStatus));
        return 2;
    }

    char text[kLargoFen];
    printf("%s\n", d.EscribeFen(text));
    if (dtzStatus == TbStatus::ok)
        printf("%s, dtz %d\n", WdlName(wdl), dtz);
    else
        printf("%s, dtz unknown (no DTZ table)\n", WdlName(wdl));
    if (list.n == 0) {
        printf("%s\n", d.EnJaque() ? "checkmated" : "stalemate");
        return 0;
    }

    std::stable_sort(list.moves, list.moves + list.n, [](const CTbMove& a, const CTbMove& b) {
        const long ka = SortKey(a), kb = SortKey(b);
        if (ka != kb) return ka > kb;
        char ta[kLargoTextoJugada], tb2[kLargoTextoJugada];
        return strcmp(TextoJugada(a.move, ta), TextoJugada(b.move, tb2)) < 0;
    });
    printf("\nmove   result        dtz\n");
    for (int i = 0; i < list.n; i++) {
        const CTbMove& m = list.moves[i];
        char mv[kLargoTextoJugada], dist[16];
        if (m.dtzKnown)
            snprintf(dist, sizeof dist, "%d", m.dtz);
        else
            snprintf(dist, sizeof dist, "?");
        printf("%-6s %-12s %4s%s\n", TextoJugada(m.move, mv), WdlName(m.wdl), dist,
               m.mate ? "  mate" : m.zeroing ? "  zeroing" : "");
    }
    for (const std::string& p : tb.Problems()) fprintf(stderr, "probe: %s\n", p.c_str());
    return 0;
}
