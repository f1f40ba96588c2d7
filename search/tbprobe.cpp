// The endgame tables at a node of the search: a position they hold scores
// its outcome, a win above every evaluation and below every mate.
#include "search/score.h"
#include "search/search.h"

// Out of line: the node search calls it only with tables, and rarely.
__attribute__((noinline)) bool CSearch::ProbeTables(int& score, u32& bound) {
    Wdl wdl;
    if (shared_.tables->ProbeWdl(board_, wdl) != TbStatus::ok) return false;
    tbHits_.Add(1);
    // With the fifty-move rule the wins and losses it spoils are draws,
    // just better or worse than a plain one; without it they count whole.
    if (!tbRule50_ && wdl == Wdl::cursedWin) wdl = Wdl::win;
    if (!tbRule50_ && wdl == Wdl::blessedLoss) wdl = Wdl::loss;
    switch (wdl) {
        case Wdl::win:
            score = TbWinAt(ply_);
            bound = kHashLower;
            break;
        case Wdl::loss:
            score = TbLossAt(ply_);
            bound = kHashUpper;
            break;
        case Wdl::cursedWin:
            score = kTbCursedWin;
            bound = kHashExact;
            break;
        case Wdl::blessedLoss:
            score = -kTbCursedWin;
            bound = kHashExact;
            break;
        case Wdl::draw:
            score = 0;
            bound = kHashExact;
            break;
    }
    return true;
}
