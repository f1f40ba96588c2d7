// The results of a search at the root, and the reports that tell them: the
// result the answer comes from (told from the fifth iteration on, and before
// the answer when no report has told it yet) and the last iteration the
// search completed, which the run may answer with instead.
#pragma once
#include <vector>

#include "board/types.h"
#include "search/pv.h"
#include "search/shared.h"

// One root line of an iteration: its score and variation.
struct CRootLine {
    int score;
    CVariation pv;
};

// What a report tells: the iteration's depth and reach, and the score and
// variation of a single-line search.
struct CRootResult {
    int depth;
    int seldepth;
    int score;
    CVariation pv;
};

class CRootResults {
public:
    // reports: the results of the main search, the one that reports (a
    // helper's are only kept).
    CRootResults(const CSearchShared& shared, bool reports) : shared_(shared), reports_(reports) {}

    // A new search: no iteration completed yet; and its root: nothing kept.
    void Reset() { lastComplete_ = CRootResult(); }
    void Begin() { hasResult_ = resultShown_ = resultShownAfterPonderHit_ = false; }

    // The result the answer now comes from, told at once when tell: a line,
    // or the first shown of a complete iteration's lines (their depth and
    // reach in at).
    void Keep(const CRootResult& result, bool tell);
    void KeepLines(const CRootResult& at, const std::vector<CRootLine>& lines, int shown, bool tell);
    // The answer comes from another thread's completed iteration: it is
    // the result, not yet told.
    void Adopt(const CRootResult& result);
    // Before the answer: the result it comes from, if no report has told it
    // yet (or told it only before a "ponderhit").
    void ReportUnshown();
    // The score of the answer so far.
    int AnswerScore() const { return result_.score; }

    // The last iteration the search completed (depth 0: none yet), which
    // the answer may come from when several threads search. A helper writes
    // it while it runs; the main search reads it once the helper has ended.
    void Completed(const CRootResult& result) { lastComplete_ = result; }
    const CRootResult& LastComplete() const { return lastComplete_; }

private:
    void Show();
    void Print(const CRootResult& at, int score, const CVariation& pv, int multipv);

    const CSearchShared& shared_;
    const bool reports_;
    // The result the answer comes from: one line, or (resultLines_) the
    // lines of the last complete iteration that the reports show; whether a
    // report has told it, and whether that report came after a "ponderhit".
    CRootResult result_ = CRootResult();
    std::vector<CRootLine> lines_;
    bool resultLines_ = false;
    bool hasResult_ = false;
    bool resultShown_ = false;
    bool resultShownAfterPonderHit_ = false;
    CRootResult lastComplete_ = CRootResult();
};
