#include "protocol/report.h"

#include <unistd.h>

#include <cinttypes>
#include <cstdio>

#include "protocol/output.h"
#include "search/score.h"

void CUciListener::Report(const CSearchReport& r) {
    char score[32];
    if (IsMateScore(r.score))
        snprintf(score, sizeof score, "mate %d", MateMoves(r.score));
    else
        snprintf(score, sizeof score, "cp %d", r.score);
    char line[32] = "";
    if (r.multipv > 0) snprintf(line, sizeof line, " multipv %d", r.multipv);
    // A position without a move has no variation: no "pv" word either, since
    // a reader takes everything after it for moves.
    const char* pvWord = r.pvLength > 0 ? " pv " : "";
    Print("info depth %d seldepth %d%s score %s nodes %" PRId64 " nps %" PRId64 " hashfull %d time %" PRId64
          "%s%.*s\n",
          r.depth, r.seldepth, line, score, r.nodes, r.nps, r.hashfull, r.time, pvWord, r.pvLength, r.pv);
}

void CUciListener::BestMove(const char* move, const char* ponder) {
    if (*ponder)
        Print("bestmove %s ponder %s\n", move, ponder);
    else
        Print("bestmove %s\n", move);
    if (*wakeFd_ < 0) return;
    // The pipe does not block: a full one already holds a wake-up that
    // nobody has read.
    const char byte = 1;
    const ssize_t written = write(*wakeFd_, &byte, 1);
    (void)written;
}
