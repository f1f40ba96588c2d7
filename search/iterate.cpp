// Iterative deepening: the main search's iterations at the root with their
// lines and answer, and the helpers' iterations beside it.
#include <algorithm>
#include <cstring>

#include "movegen/jugadas.h"
#include "search/Ajedrez.h"
#include "search/score.h"
#include "search/weak.h"

namespace {

// Under a clock, five iterations that all end in a mate score are enough:
// deeper ones find the same mate.
const int kMateIterationsEnough = 5;

}  // namespace

bool CSearch::RootSkips(u32 move) const {
    const CLimits& limits = game_.Limits();
    const u32 name = move & kMoveName;
    if (limits.numSearchMoves > 0) {
        bool listed = false;
        for (int i = 0; i < limits.numSearchMoves && !listed; i++) listed = (limits.searchMoves[i] & kMoveName) == name;
        if (!listed) return true;
    }
    for (int i = 0; i < lineIndex_; i++)
        if ((current_[size_t(i)].pv.First() & kMoveName) == name) return true;
    return false;
}

// The answer until the first iteration has one (which it always has when
// there is a legal move): the first move of the board's move list that does
// not leave its own king attacked. A word that captures a king
// is never made (the position before it was illegal); with no legal move at
// all the answer is the null move.
void CSearch::FirstLegalMove() {
    bestMove = ponderMove = 0;
    const int side = board.ColorJuegan;
    const int enroques = board.enroques, en_pasant = board.en_pasant;
    CListaJugadas lista;
    GeneraJugadas(board, lista);
    for (int i = 0; i < lista.n; i++) {
        CJugada j(lista.jugadas[i]);
        if (j.jugada == 0 || j.desglose.captura == rey) continue;
        if (index == 0 && game_.Limits().numSearchMoves > 0 && RootSkips(j.jugada)) continue;
        board.Mueve(j);
        const int legal = !board.Atacada(board.PosReyes[side], side);
        board.DesMueve(j);
        board.enroques = enroques;
        board.en_pasant = en_pasant;
        if (legal) {
            bestMove = j.jugada;
            return;
        }
    }
}

int CSearch::CountRootMoves() {
    const int side = board.ColorJuegan;
    const int enroques = board.enroques, en_pasant = board.en_pasant;
    CListaJugadas lista;
    GeneraJugadas(board, lista);
    int n = 0;
    for (int i = 0; i < lista.n; i++) {
        CJugada j(lista.jugadas[i]);
        if (j.desglose.captura == rey || RootSkips(j.jugada)) continue;
        board.Mueve(j);
        n += !board.Atacada(board.PosReyes[side], side);
        board.DesMueve(j);
        board.enroques = enroques;
        board.en_pasant = en_pasant;
    }
    return n;
}

void CSearch::Iterate() {
    const CLimits& limits = game_.Limits();
    const CTimeManager& clock = game_.Clock();
    Begin();
    CVariation rootPv;
    FirstLegalMove();
    // Lines to search: the MultiPV asked for, or a few more when the choice
    // is left to chance, but never more than there are moves.
    const bool weak = game_.options.limitStrength;
    reportedLines_ = game_.options.multiPV;
    lines_ = weak && reportedLines_ < kWeakLines ? kWeakLines : reportedLines_;
    rootFiltered_ = limits.numSearchMoves > 0;
    if (lines_ > 1 || rootFiltered_) {
        const int moves = CountRootMoves();
        if (lines_ > moves) lines_ = moves > 0 ? moves : 1;
        if (reportedLines_ > lines_) reportedLines_ = lines_;
    }
    rootFiltered_ = rootFiltered_ || lines_ > 1;
    current_.assign(size_t(lines_), CLine());
    completed_.clear();
    const s64 weakNodes = WeakPlay(game_.options.uciElo).nodes;
    nodeLimit_ = weak && (limits.nodeLimit == 0 || limits.nodeLimit > weakNodes) ? weakNodes : limits.nodeLimit;

    // The first iteration runs to its end whatever happens meanwhile (it
    // takes microseconds), so that every answer is a searched move: no limit
    // is looked at and a "stop" waits for it.
    polling = false;
    BeginIteration(1);
    int score = SearchRoot(1, rootPv);
    // No legal move: the game is over. The iterations go on as ever (a node
    // each), but its score is all they find, told once, at depth 0.
    gameOver_ = bestMove == 0;
    CompleteIteration(score, rootPv);
    iterationDepth = 2;
    polling = clock.timeLimit() != 0 || nodeLimit_ > 0;
    game_.ArmStop();

    int mateIterations = 0;
    while (!stop) {
        if (clock.TimeUp()) break;
        if (nodeLimit_ > 0 && game_.TotalNodes() >= nodeLimit_) break;
        if (limits.maxDepth != 0 && limits.maxDepth < iterationDepth) break;
        if (iterationDepth > kMaxIteration) break;
        BeginIteration(iterationDepth);
        score = SearchRoot(iterationDepth, rootPv);
        // An interrupted iteration proves nothing; with one line, a better
        // root move it announced has already become the answer.
        if (stop) break;
        CompleteIteration(score, rootPv);
        if (score >= kMateFoundBound || score <= -kMateFoundBound) mateIterations++;
        if (clock.OnTheClock() && mateIterations >= kMateIterationsEnough) break;
        // "go mate N": a mate in N or fewer for the side to move ends it (its
        // line is told before the answer, as every result is).
        if (limits.mate > 0 && score >= kMateFoundBound && MateMoves(score) <= limits.mate) break;
        iterationDepth++;
    }
    if (weak) {
        ChooseWeakerLine();
        NameWeakReply();
    }
}

int CSearch::SearchRoot(int depth, CVariation& rootPv) {
    rootPv.Clear();
    if (lines_ == 1) {
        lineIndex_ = 0;
        rootMove_ = 0;
        const int score = PVS(depth, -kInfiniteScore, kInfiniteScore, rootPv, false);
        if (!stop && rootMove_) current_[0] = CLine{score, rootPv};
        if (!stop) completed_ = current_;
        return score;
    }
    CVariation pv;
    for (lineIndex_ = 0; lineIndex_ < lines_; lineIndex_++) {
        const int score = SearchLine(depth, pv);
        if (stop) break;
        current_[size_t(lineIndex_)] = CLine{score, pv};
    }
    const bool complete = !stop && lineIndex_ == lines_;
    lineIndex_ = 0;
    if (!complete) return 0;
    // A later line may come out a little better than an earlier one.
    std::stable_sort(current_.begin(), current_.end(), [](const CLine& a, const CLine& b) { return a.score > b.score; });
    completed_ = current_;
    rootPv = completed_[0].pv;
    // The next iteration, and the helpers meanwhile, start from the best line.
    PreferRootMove(rootPv.First());
    return completed_[0].score;
}

const CSearch::CLine* CSearch::PreviousLine() const {
    for (const CLine& line : completed_) {
        bool taken = false;
        for (int i = 0; i < lineIndex_ && !taken; i++)
            taken = (current_[size_t(i)].pv.First() & kMoveName) == (line.pv.First() & kMoveName);
        if (!taken) return &line;
    }
    return nullptr;
}

int CSearch::SearchLine(int depth, CVariation& pv) {
    // The root's table entry holds the move of the line searched last, which
    // this line leaves out: it is told to try the best move left of the last
    // iteration first instead.
    const CLine* previous = PreviousLine();
    if (previous) PreferRootMove(previous->pv.First());
    pv.Clear();
    rootMove_ = 0;
    return PVS(depth, -kInfiniteScore, kInfiniteScore, pv, false);
}

void CSearch::PreferRootMove(u32 move) {
    CHashTable& hash = game_.hash;
    const u64 key = board.GetHash();
    u32 data = 0, stored = 0;
    hash.Probe(key, data, stored);
    // Only an entry of this search is rewritten, with its own data.
    if (data != 0 && data != kHashVoided) hash.Store(key, data, move);
}

void CSearch::CompleteIteration(int score, const CVariation& pv) {
    lastComplete_ = CResultLine{iterationDepth, seldepth, score, pv};
    if (lines_ == 1)
        Report(score, pv);
    else
        ReportLines();
    // With one line this is the move of its last improvement already.
    bestMove = pv.First();
    ponderMove = pv.Second();
}

void CSearch::RootImproved(int score, const CVariation& pv) {
    // A helper's answer is never played.
    if (index != 0) return;
    rootMove_ = pv.First();
    if (lines_ > 1) {
        // Several lines answer and report only whole iterations (but for
        // weakened play, whose one reported line is told as it improves):
        // a line of an unfinished one is not known to be the best.
        if (lineIndex_ == 0 && reportedLines_ == 1) Report(score, pv);
        return;
    }
    Report(score, pv);
    bestMove = pv.First();
    ponderMove = pv.Second();
}

void CSearch::Help() {
    Begin();
    nodeLimit_ = 0;
    rootFiltered_ = game_.Limits().numSearchMoves > 0;
    // Past a fixed depth there is nothing the answer could use.
    const int maxDepth = game_.Limits().maxDepth;
    const int last = maxDepth > 0 && maxDepth < kMaxIteration ? maxDepth : kMaxIteration;
    CVariation rootPv;
    for (int depth = 1; depth <= last && !stop; depth++) {
        BeginIteration(depth);
        rootPv.Clear();
        const int score = PVS(depth, -kInfiniteScore, kInfiniteScore, rootPv, false);
        // Only a whole iteration with a move to play is a result.
        if (stop || rootPv.length == 0) continue;
        lastComplete_ = CResultLine{depth, seldepth, score, rootPv};
        game_.HelperCompleted(depth);
    }
}
