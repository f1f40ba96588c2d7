// Iterative deepening: the main search's iterations at the root with their
// lines and answer, and the helpers' iterations beside it.
#include <algorithm>
#include <cstring>

#include "movegen/Sort.h"
#include "movegen/jugadas.h"
#include "search/constants.h"
#include "search/node_moves.h"
#include "search/score.h"
#include "search/search.h"
#include "search/weak.h"

bool CSearch::RootNarrowed() const { return shared_.limits->numSearchMoves > 0 || shared_.rootTables->active; }

bool CSearch::RootSkips(u32 move) const {
    if (shared_.rootTables->active && !shared_.rootTables->Keeps(move)) return true;
    const CLimits& limits = *shared_.limits;
    if (limits.numSearchMoves == 0) return false;
    const u32 name = move & kNombreJugada;
    for (int i = 0; i < limits.numSearchMoves; i++)
        if ((limits.searchMoves[i] & kNombreJugada) == name) return false;
    return true;
}

// The answer until the first iteration has one (which it always has when
// there is a legal move): the first move of the board's move list that does
// not leave its own king attacked. A word that captures a king
// is never made (the position before it was illegal); with no legal move at
// all the answer is the null move.
void CSearch::FirstLegalMove() {
    bestMove_ = ponderMove_ = 0;
    CListaJugadas lista;
    GeneraJugadas(board_, lista);
    for (int i = 0; i < lista.n; i++) {
        CJugada j(lista.jugadas[i]);
        if (j.jugada == 0) continue;
        if (index_ == 0 && RootNarrowed() && RootSkips(j.jugada)) continue;
        if (board_.EsLegal(j)) {
            bestMove_ = j.jugada;
            return;
        }
    }
}

int CSearch::CountRootMoves() {
    CListaJugadas lista;
    GeneraJugadas(board_, lista);
    int n = 0;
    for (int i = 0; i < lista.n; i++)
        if (!RootSkips(lista.jugadas[i]) && board_.EsLegal(lista.jugadas[i])) n++;
    return n;
}

void CSearch::Iterate() {
    const CLimits& limits = *shared_.limits;
    const CTimeManager& clock = *shared_.clock;
    Begin();
    CVariation rootPv;
    FirstLegalMove();
    // Lines to search: the MultiPV asked for, or a few more when the choice
    // is left to chance, but never more than there are moves.
    const bool weak = shared_.options->limitStrength;
    reportedLines_ = shared_.options->multiPV;
    lines_ = weak && reportedLines_ < kWeakLines ? kWeakLines : reportedLines_;
    rootFiltered_ = RootNarrowed();
    severalLines_ = false;
    if (lines_ > 1 || rootFiltered_) {
        const int moves = CountRootMoves();
        // Asked for several, the lines are searched as such even when the
        // root has only one move (but not without any).
        severalLines_ = lines_ > 1 && moves > 0;
        if (lines_ > moves) lines_ = moves > 0 ? moves : 1;
        if (reportedLines_ > lines_) reportedLines_ = lines_;
    }
    current_.assign(size_t(lines_), CRootLine());
    completed_.clear();
    const s64 weakNodes = WeakPlay(shared_.options->uciElo).nodes;
    nodeLimit_ = weak && (limits.nodeLimit == 0 || limits.nodeLimit > weakNodes) ? weakNodes : limits.nodeLimit;

    // The first iteration runs to its end whatever happens meanwhile (it
    // takes microseconds), so that every answer is a searched move: no limit
    // is looked at and a "stop" waits for it.
    polling_ = false;
    BeginIteration(1);
    int score = SearchRoot(1, rootPv);
    // No legal move: the game is over. The iterations go on as ever (a node
    // each), but its score is all they find, told once, at depth 0.
    gameOver_ = bestMove_ == 0;
    CompleteIteration(score, rootPv);
    iterationDepth_ = 2;
    polling_ = clock.timeLimit() != 0 || nodeLimit_ > 0;
    shared_.hooks->ArmStop();

    int mateIterations = 0;
    while (!stop_) {
        if (clock.StopSoft()) break;
        if (nodeLimit_ > 0 && shared_.hooks->TotalNodes() >= nodeLimit_) break;
        if (limits.maxDepth != 0 && limits.maxDepth < iterationDepth_) break;
        if (iterationDepth_ > kMaxIteration) break;
        BeginIteration(iterationDepth_);
        score = SearchRoot(iterationDepth_, rootPv);
        // An interrupted iteration proves nothing; with one line, a better
        // root move it announced has already become the answer.
        if (stop_) break;
        CompleteIteration(score, rootPv);
        if (score >= kMateFoundBound || score <= -kMateFoundBound) mateIterations++;
        if (clock.OnTheClock() && mateIterations >= kMateIterationsEnough) break;
        // "go mate N": a mate in N or fewer for the side to move ends it (its
        // line is told before the answer, as every result is).
        if (limits.mate > 0 && score >= kMateFoundBound && MateMoves(score) <= limits.mate) break;
        iterationDepth_++;
    }
    if (weak) {
        ChooseWeakerLine();
        NameWeakReply();
    }
}

int CSearch::SearchRoot(int depth, CVariation& rootPv) {
    rootPv.Clear();
    if (!severalLines_) {
        rootMove_ = 0;
        const int score = PVS(depth, -kInfiniteScore, kInfiniteScore, rootPv, false);
        if (!stop_ && rootMove_) current_[0] = CRootLine{score, rootPv};
        if (!stop_) completed_ = current_;
        return score;
    }
    SearchLines(depth);
    if (stop_) return 0;
    completed_ = current_;
    rootPv = completed_[0].pv;
    return completed_[0].score;
}

void CSearch::SearchLines(int depth) {
    CHashTable& hash = *shared_.hash;
    CheckTime();
    if (stop_) return;
    const u64 key = board_.Clave();
    const bool inCheck = board_.EnJaque();
    if (inCheck) depth++;
    u32 data = 0, hashMove = 0;
    hash.Probe(key, data, hashMove);
    Push(key);
    const int side = board_.ColorJuegan;
    CSort picker(board_, modoBusqueda, hashMove, killers_.Get(ply_, side, 0), killers_.Get(ply_, side, 1));
    const bool spread = sharing_ && depth >= kMinBusyDepth;
    CNodeMoves moves(picker, spread ? shared_.busy : nullptr, key);
    int found = 0;  // lines kept in current_, best first
    CVariation child;
    auto searchMove = [&](const CJugada& m) {
        const int e = !inCheck && board_.PeonASeptima(m) ? 1 : 0;
        MakeMove(m.jugada);
        if (board_.Atacada(board_.PosReyes[side], side)) {
            UnmakeMove();
            return;
        }
        moves.Starting(m);
        const bool exact = found < lines_;
        const int worst = exact ? -kInfiniteScore : current_[size_t(lines_ - 1)].score;
        child.Clear();
        int value;
        if (exact) {
            value = -PVS(depth - 1 + e, -kInfiniteScore, kInfiniteScore, child, true);
        } else {
            value = -PVS(depth - 1 + e, -worst - 1, -worst, child, true);
            if (value > worst && !stop_) {
                child.Clear();
                value = -PVS(depth - 1 + e, -kInfiniteScore, -worst, child, false);
            }
        }
        moves.Finished(m);
        UnmakeMove();
        if (stop_ || value <= worst) return;
        // Into its place among the lines, after those that score as much.
        int at = found < lines_ ? found++ : lines_ - 1;
        for (; at > 0 && current_[size_t(at - 1)].score < value; at--) current_[size_t(at)] = current_[size_t(at - 1)];
        current_[size_t(at)].score = value;
        current_[size_t(at)].pv.Set(m.jugada, child);
    };
    // The last iteration's lines first, best first, as a one-line search
    // tries the table's move first; then the rest in the picker's order.
    for (const CRootLine& line : completed_) {
        if (stop_) break;
        searchMove(CJugada(line.pv.First()));
    }
    auto searchedBefore = [&](u32 move) {
        for (const CRootLine& line : completed_)
            if ((line.pv.First() & kNombreJugada) == (move & kNombreJugada)) return true;
        return false;
    };
    CJugada m;
    while (!stop_ && (m = moves.Next(found > 0)).jugada != 0) {
        // Not again, not outside the "searchmoves"; a king to take is never
        // there, the root being legal.
        if (m.desglose.captura == rey || searchedBefore(m.jugada) || (rootFiltered_ && RootSkips(m.jugada))) continue;
        searchMove(m);
    }
    Pop();
    if (stop_) return;
    // The best line's move for the next iteration and the helpers.
    hash.Store(key, HashData(current_[0].score, kHashExact, depth), current_[0].pv.First());
}

void CSearch::CompleteIteration(int score, const CVariation& pv) {
    results_.Completed(CRootResult{iterationDepth_, seldepth_, score, pv});
    if (!severalLines_)
        Report(score, pv);
    else
        ReportLines();
    // With one line this is the move of its last improvement already.
    bestMove_ = pv.First();
    ponderMove_ = pv.Second();
}

void CSearch::Report(int score, const CVariation& pv) {
    if (gameOver_)
        results_.Keep(CRootResult{0, 0, score, CVariation()}, TellsNow());
    else
        results_.Keep(CRootResult{iterationDepth_, seldepth_, score, pv}, TellsNow());
}

// The lines of the iteration just completed, best first, numbered; when
// one line was asked for (weakened play searches more), it is reported as a
// single search reports it.
void CSearch::ReportLines() {
    if (completed_.empty()) return;
    if (shared_.options->multiPV == 1)
        Report(completed_[0].score, completed_[0].pv);
    else
        results_.KeepLines(CRootResult{iterationDepth_, seldepth_, completed_[0].score, CVariation()}, completed_,
                           reportedLines_, TellsNow());
}

void CSearch::Adopt(const CRootResult& result) {
    results_.Adopt(result);
    bestMove_ = result.pv.First();
    ponderMove_ = result.pv.Second();
}

void CSearch::RootImproved(int score, const CVariation& pv) {
    // A helper's answer is never played.
    if (index_ != 0) return;
    rootMove_ = pv.First();
    Report(score, pv);
    bestMove_ = pv.First();
    ponderMove_ = pv.Second();
}

void CSearch::Help() {
    Begin();
    nodeLimit_ = 0;
    rootFiltered_ = RootNarrowed();
    // Past a fixed depth there is nothing the answer could use.
    const int maxDepth = shared_.limits->maxDepth;
    const int last = maxDepth > 0 && maxDepth < kMaxIteration ? maxDepth : kMaxIteration;
    CVariation rootPv;
    for (int depth = 1; depth <= last && !stop_; depth++) {
        BeginIteration(depth);
        rootPv.Clear();
        const int score = PVS(depth, -kInfiniteScore, kInfiniteScore, rootPv, false);
        // Only a whole iteration with a move to play is a result.
        if (stop_ || rootPv.length == 0) continue;
        results_.Completed(CRootResult{depth, seldepth_, score, rootPv});
        shared_.hooks->HelperCompleted(depth);
    }
}
