// The main search's results at the root and the reports that tell them: every
// new best move and finished iteration from the fifth on, and before the
// answer the result it plays, when no report has told it yet.
#include "search/score.h"
#include "search/search.h"

void CSearch::Report(int score, const CVariation& pv) {
    if (gameOver_)
        KeepResult(CResultLine{0, 0, score, CVariation()}, false);
    else
        KeepResult(CResultLine{iterationDepth, seldepth, score, pv}, false);
}

// The lines of the iteration just completed, best first, numbered; when
// one line was asked for (weakened play searches more), it is reported as a
// single search reports it.
void CSearch::ReportLines() {
    if (completed_.empty()) return;
    if (shared_.options->multiPV == 1)
        Report(completed_[0].score, completed_[0].pv);
    else
        KeepResult(CResultLine{iterationDepth, seldepth, completed_[0].score, CVariation()}, true);
}

void CSearch::Adopt(const CResultLine& result) {
    result_ = result;
    resultLines_ = false;
    hasResult_ = true;
    resultShown_ = false;
    bestMove = result.pv.First();
    ponderMove = result.pv.Second();
}

void CSearch::KeepResult(const CResultLine& result, bool lines) {
    result_ = result;
    resultLines_ = lines;
    hasResult_ = true;
    if (iterationDepth >= kFirstReportedIteration && !gameOver_)
        ShowResult();
    else
        resultShown_ = false;
}

void CSearch::ReportUnshownResult() {
    if (!hasResult_) return;
    // A GUI reads the reports of a pondering search that came before its
    // "ponderhit" as those of a move it may not play: after it, the result
    // is told again.
    const bool sincePonderHit = shared_.limits->ponder && shared_.clock->PonderHitSeen();
    if (!resultShown_ || (sincePonderHit && !resultShownAfterPonderHit_)) ShowResult();
}

void CSearch::ShowResult() {
    // Read before the lines go out: a "ponderhit" seen now came before them.
    const bool afterPonderHit = shared_.clock->PonderHitSeen();
    if (!resultLines_) {
        PrintLine(result_, result_.score, result_.pv, 0);
    } else {
        for (int i = 0; i < reportedLines_ && i < int(completed_.size()); i++)
            PrintLine(result_, completed_[size_t(i)].score, completed_[size_t(i)].pv, i + 1);
    }
    resultShown_ = true;
    resultShownAfterPonderHit_ = afterPonderHit;
}

void CSearch::PrintLine(const CResultLine& at, int score, const CVariation& pv, int multipv) {
    // Helpers never report.
    if (index != 0 || !shared_.listener) return;
    CSearchReport r;
    r.depth = at.depth;
    r.seldepth = at.seldepth;
    // A root the tables hold is reported with their score, unless the
    // search has found a mate: the search's own score there is an estimate
    // of what the tables know.
    const CTbRoot& tables = *shared_.rootTables;
    r.score = tables.active && !IsMateScore(score) ? tables.score : score;
    r.nodes = shared_.hooks->TotalNodes();
    r.tablesLoaded = shared_.tables->Files() > 0;
    r.tbhits = shared_.hooks->TotalTbHits();
    r.time = shared_.clock->Elapsed();
    r.nps = NodesPerSecond(r.nodes, r.time);
    r.hashfull = shared_.hash->HashFull();
    r.pv = pv.moves;
    r.pvLength = pv.length;
    r.multipv = multipv;
    shared_.listener->Report(r);
}
