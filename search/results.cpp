// The root's results and the reports that tell them.
#include "search/results.h"

#include "search/score.h"

void CRootResults::Keep(const CRootResult& result, bool tell) {
    result_ = result;
    resultLines_ = false;
    hasResult_ = true;
    if (tell)
        Show();
    else
        resultShown_ = false;
}

void CRootResults::KeepLines(const CRootResult& at, const std::vector<CRootLine>& lines, int shown, bool tell) {
    lines_.assign(lines.begin(), lines.begin() + (shown < int(lines.size()) ? shown : int(lines.size())));
    result_ = at;
    resultLines_ = true;
    hasResult_ = true;
    if (tell)
        Show();
    else
        resultShown_ = false;
}

void CRootResults::Adopt(const CRootResult& result) {
    result_ = result;
    resultLines_ = false;
    hasResult_ = true;
    resultShown_ = false;
}

void CRootResults::ReportUnshown() {
    if (!hasResult_) return;
    // A GUI reads the reports of a pondering search that came before its
    // "ponderhit" as those of a move it may not play: after it, the result
    // is told again.
    const bool sincePonderHit = shared_.limits->ponder && shared_.clock->PonderHitSeen();
    if (!resultShown_ || (sincePonderHit && !resultShownAfterPonderHit_)) Show();
}

void CRootResults::Show() {
    // Read before the lines go out: a "ponderhit" seen now came before them.
    const bool afterPonderHit = shared_.clock->PonderHitSeen();
    if (!resultLines_) {
        Print(result_, result_.score, result_.pv, 0);
    } else {
        for (size_t i = 0; i < lines_.size(); i++) Print(result_, lines_[i].score, lines_[i].pv, int(i) + 1);
    }
    resultShown_ = true;
    resultShownAfterPonderHit_ = afterPonderHit;
}

void CRootResults::Print(const CRootResult& at, int score, const CVariation& pv, int multipv) {
    if (!reports_ || !shared_.listener) return;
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
