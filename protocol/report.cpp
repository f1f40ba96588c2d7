#include "protocol/report.h"

#include <unistd.h>

#include <cinttypes>
#include <cstdio>

#include "board/move.h"
#include "protocol/output.h"
#include "protocol/wdl.h"
#include "search/score.h"

namespace {

// A move's text; the null move of a position without one is "0000".
const char* MoveText(u32 move, char (&text)[kLargoTextoJugada]) {
    if (move == 0) return "0000";
    return TextoJugada(CJugada(move), text);
}

}  // namespace

void CUciListener::Report(const CSearchReport& r) {
    // The score, and its odds after it where they are asked for: a few
    // short numbers, well inside the buffer.
    char score[64];
    const int scoreLength = IsMateScore(r.score) ? snprintf(score, sizeof score, "mate %d", MateMoves(r.score))
                                                 : snprintf(score, sizeof score, "cp %d", r.score);
    if (showWdl_) {
        // A root without a legal move is a game over: mated, its mate
        // score is a sure loss; stalemated, its 0 a sure draw.
        const CWdl odds = rootHasMove_ || IsMateScore(r.score) ? WinDrawLoss(r.score, rootMaterial_) : kSureDraw;
        snprintf(score + scoreLength, sizeof score - size_t(scoreLength), " wdl %d %d %d", odds.win, odds.draw,
                 odds.loss);
    }
    char line[32] = "";
    if (r.multipv > 0) snprintf(line, sizeof line, " multipv %d", r.multipv);
    // The variation as text, whole moves only: it is bounded by the search's
    // path, so nothing is cut in practice.
    char pv[kPvTextSize];
    int used = 0;
    pv[0] = 0;
    for (int i = 0; i < r.pvLength; i++) {
        char text[kLargoTextoJugada];
        const int n = snprintf(pv + used, sizeof pv - size_t(used), " %s", MoveText(r.pv[i], text));
        if (n < 0 || used + n >= int(sizeof pv)) {
            pv[used] = 0;
            break;
        }
        used += n;
    }
    // A position without a move has no variation: no "pv" word either, since
    // a reader takes everything after it for moves.
    // Without tables the line has no "tbhits": it stays as it always was.
    char hits[32] = "";
    if (r.tablesLoaded) snprintf(hits, sizeof hits, " tbhits %" PRId64, r.tbhits);
    Print("info depth %d seldepth %d%s score %s nodes %" PRId64 " nps %" PRId64 " hashfull %d%s time %" PRId64
          "%s%s\n",
          r.depth, r.seldepth, line, score, r.nodes, r.nps, r.hashfull, hits, r.time, used > 0 ? " pv" : "", pv);
}

void CUciListener::BestMove(u32 move, u32 ponder) {
    char text[kLargoTextoJugada], reply[kLargoTextoJugada];
    if (ponder)
        Print("bestmove %s ponder %s\n", MoveText(move, text), MoveText(ponder, reply));
    else
        Print("bestmove %s\n", MoveText(move, text));
    if (*wakeFd_ < 0) return;
    // The pipe does not block: a full one already holds a wake-up that
    // nobody has read.
    const char byte = 1;
    const ssize_t written = write(*wakeFd_, &byte, 1);
    (void)written;
}
