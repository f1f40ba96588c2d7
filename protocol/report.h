// The search's reports and answer as UCI lines.
#pragma once
#include "search/constants.h"
#include "search/listener.h"

// Room for a variation's text: a path's worth of moves of up to five
// letters, each after a space, and the terminator.
const int kPvTextSize = 6 * kPathSize + 1;

class CUciListener : public CSearchListener {
public:
    // *wakeFd: written to once the answer is out, so that the command loop,
    // waiting for input, also wakes for the end of the search.
    explicit CUciListener(const int* wakeFd) : wakeFd_(wakeFd) {}
    // "info depth D seldepth S [multipv I] score cp|mate N [wdl W D L] nodes N nps N hashfull H time T pv M1 M2 ...":
    // the fields up to "pv" in the order GUIs and runners read them, and the
    // variation last, since a reader takes the rest of the line as the variation.
    void Report(const CSearchReport& r) override;
    void BestMove(u32 move, u32 ponder) override;

    // UCI_ShowWDL: every report also gives the score's odds (protocol/wdl.h)
    // for the root position's material, which "go" sets before the search
    // starts; a root without a legal move is a game over, whose odds are
    // certain (mated: a loss, stalemated: a draw). Both are set only while
    // no search runs.
    void ShowWdl(bool on) { showWdl_ = on; }
    void SetRoot(int material, bool hasLegalMove) {
        rootMaterial_ = material;
        rootHasMove_ = hasLegalMove;
    }

private:
    const int* wakeFd_;
    bool showWdl_ = false;
    int rootMaterial_ = 0;
    bool rootHasMove_ = true;
};
