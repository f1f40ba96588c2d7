// Iterative deepening: one complete search for "go", on every thread, its
// reports and the answer.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "movegen/jugadas.h"
#include "search/Ajedrez.h"
#include "search/score.h"

bool CPartida::StartThinking() {
    if (!readyFlag) return false;
    readyFlag = 0;
    // A "stop" from before this search is forgotten; one from now on is not,
    // even if it comes before a thread has begun.
    stopRequested_ = false;
    stopArmed_ = false;
    exhausted_ = false;
    ponderHit_ = false;
    search.stop = 0;
    search.nodes = 0;
    for (auto& h : helpers_) {
        h->stop = 0;
        h->nodes = 0;
        h->sharing_ = true;
    }
    record.Index();
    hash.NewSearch();
    // With helpers the table fills many times faster, and every thread
    // spreads over the moves the others are busy with.
    const bool sharing = threads_.Count() > 1;
    hash.replaceShallowest = sharing;
    search.sharing_ = sharing;
    threads_.Start(0, [this](CSearch&) { RunMain(); });
    return true;
}

void CPartida::RunMain() {
    for (int i = 1; i < threads_.Count(); i++) threads_.Start(i, [](CSearch& s) { s.Help(); });
    search.Iterate();
    {
        std::lock_guard<std::mutex> guard(stopLock_);
        exhausted_ = true;
    }
    for (auto& h : helpers_) h->stop = 1;
    for (int i = 1; i < threads_.Count(); i++) threads_.Wait(i);
    // Infinite analysis answers only when told to, even once it has nothing
    // more to search; so does pondering, whatever limit ended it, until the
    // expected reply comes.
    if (limits.infinite || limits.ponder) {
        std::unique_lock<std::mutex> guard(stopLock_);
        stopped_.wait(guard, [this] { return stopRequested_.load() || (limits.ponder && ponderHit_.load()); });
    }
    // Every answer comes with a report of its result, even from a search
    // too short for reports of its own: clients read the score from it.
    search.ReportUnshownResult();
    if (listener) listener->BestMove(search.bestMoveText, ponder ? search.ponderText : "");
}

bool CPartida::PonderHit() {
    bool answers;
    {
        std::lock_guard<std::mutex> guard(stopLock_);
        ponderHitTime_ = ClockMs();
        ponderHit_ = true;
        answers = exhausted_;
    }
    stopped_.notify_all();
    return answers;
}

void CPartida::Stop() {
    {
        std::lock_guard<std::mutex> guard(stopLock_);
        stopRequested_ = true;
        if (stopArmed_) search.stop = 1;
    }
    for (auto& h : helpers_) h->stop = 1;
    stopped_.notify_all();
}

void CPartida::ArmStop() {
    std::lock_guard<std::mutex> guard(stopLock_);
    stopArmed_ = true;
    if (stopRequested_) search.stop = 1;
}

void CPartida::WaitThinking() {
    threads_.Wait(0);
    record.Unindex();
    readyFlag = 1;
}

CSearch::CSearch(CPartida& game, int index)
    : index(index),
      nodes(0),
      nodesAtCheck(0),
      iterationDepth(0),
      seldepth(0),
      startTime(0),
      stop(0),
      polling(0),
      sharing_(false),
      ply(0),
      game_(game),
      rootFiltered_(false),
      lines_(1),
      reportedLines_(1),
      lineIndex_(0),
      rootMove_(0),
      nodeLimit_(0) {
    memset(pathKeys, 0, sizeof pathKeys);
    memset(pathMoves, 0, sizeof pathMoves);
    memset(pathState, 0, sizeof pathState);
    memset(bestMoveText, 0, sizeof bestMoveText);
    memset(ponderText, 0, sizeof ponderText);
}

namespace {

// Low 15 bits: squares and promotion, what names a move in its position.
const u32 kMoveName = 0x7FFF;

void CopyWord(char* out, int cap, const char* text) {
    size_t n = strcspn(text, " ");
    if (n >= size_t(cap)) n = size_t(cap) - 1;
    memcpy(out, text, n);
    out[n] = 0;
}

// The second word of a variation text, the reply it expects.
void CopySecondWord(char* out, int cap, const char* text) {
    const char* space = strchr(text, ' ');
    CopyWord(out, cap, space ? space + 1 : "");
}

}  // namespace

bool CSearch::RootSkips(u32 move) const {
    const CLimits& limits = game_.limits;
    const u32 name = move & kMoveName;
    if (limits.numSearchMoves > 0) {
        bool listed = false;
        for (int i = 0; i < limits.numSearchMoves && !listed; i++) listed = (limits.searchMoves[i] & kMoveName) == name;
        if (!listed) return true;
    }
    for (int i = 0; i < lineIndex_; i++)
        if ((current_[size_t(i)].move & kMoveName) == name) return true;
    return false;
}

// The answer until the first iteration has one (which it always has when
// there is a legal move): the first move of the board's move list that does
// not leave its own king attacked. A word that captures a king
// is never made (the position before it was illegal); with no legal move at
// all the answer is the null move.
void CSearch::FirstLegalMove() {
    strcpy(bestMoveText, "0000");
    ponderText[0] = 0;
    const int side = board.ColorJuegan;
    const int enroques = board.enroques, en_pasant = board.en_pasant;
    CListaJugadas lista;
    GeneraJugadas(board, lista);
    for (int i = 0; i < lista.n; i++) {
        CJugada j(lista.jugadas[i]);
        if (j.jugada == 0 || j.desglose.captura == rey) continue;
        if (index == 0 && game_.limits.numSearchMoves > 0 && RootSkips(j.jugada)) continue;
        board.Mueve(j);
        const int legal = !board.Atacada(board.PosReyes[side], side);
        board.DesMueve(j);
        board.enroques = enroques;
        board.en_pasant = en_pasant;
        if (legal) {
            char text[LARGO_TEXTO_JUGADA];
            strcpy(bestMoveText, TextoJugada(j, text));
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

void CSearch::Begin() {
    nodes = 0;
    nodesAtCheck = 0;
    seldepth = 0;
    startTime = game_.limits.goTime ? game_.limits.goTime : ClockMs();
    char fen[LARGO_FEN];
    board.ajedrez960 = game_.gameBoard.ajedrez960;
    board.LeeFen(game_.gameBoard.EscribeFen(fen), 0);
    memset(pathKeys, 0, sizeof pathKeys);
    ply = 0;
    lineIndex_ = 0;
    lines_ = reportedLines_ = 1;
    rootFiltered_ = false;
    hasResult_ = resultShown_ = resultShownAfterPonderHit_ = false;
}

bool CSearch::TimeUp() const {
    const CLimits& limits = game_.limits;
    if (limits.timeLimit == 0) return false;
    if (!limits.ponder) return ClockMs() - startTime > limits.timeLimit;
    return game_.PonderHitSeen() && ClockMs() - game_.PonderHitTime() > limits.timeLimit;
}

namespace {

// Weakened play (UCI_LimitStrength): how many nodes the search may see, and
// how far from the best move chance may take the answer, by the strength
// asked for, between anchors measured in matches against rated engines at
// 5+0.05 (nodes on a log scale, spread in centipawns; see the README).
const int kWeakLines = 4;
struct CWeakAnchor {
    int elo;
    double nodes;
    int spread;
};
const CWeakAnchor kWeakAnchors[] = {
    {1000, 450, 280}, {1200, 2750, 230}, {1500, 38700, 135}, {1800, 266000, 65}, {2000, 1700000, 30},
};

void WeakPlay(int elo, s64* nodes, int* spread) {
    const int last = int(sizeof kWeakAnchors / sizeof kWeakAnchors[0]) - 1;
    int i = 0;
    while (i < last - 1 && elo > kWeakAnchors[i + 1].elo) i++;
    const CWeakAnchor& a = kWeakAnchors[i];
    const CWeakAnchor& b = kWeakAnchors[i + 1];
    double t = double(elo - a.elo) / (b.elo - a.elo);
    t = t < 0 ? 0 : t > 1 ? 1 : t;
    *nodes = s64(std::exp(std::log(a.nodes) + t * (std::log(b.nodes) - std::log(a.nodes))));
    *spread = int(a.spread + t * (b.spread - a.spread));
}

}  // namespace

void CSearch::Iterate() {
    const CLimits& limits = game_.limits;
    Begin();
    char rootText[PV_SIZE];
    rootText[0] = 0;
    FirstLegalMove();
    // Lines to search: the MultiPV asked for, or a few more when the choice
    // is left to chance, but never more than there are moves.
    const bool weak = game_.limitStrength;
    reportedLines_ = game_.multiPV;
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
    s64 weakNodes = 0;
    int spread = 0;
    WeakPlay(game_.uciElo, &weakNodes, &spread);
    const s64 nodeLimit =
        weak && (limits.nodeLimit == 0 || limits.nodeLimit > weakNodes) ? weakNodes : limits.nodeLimit;
    nodeLimit_ = nodeLimit;

    // The first iteration runs to its end whatever happens meanwhile (it
    // takes microseconds), so that every answer is a searched move: no limit
    // is looked at and a "stop" waits for it.
    polling = 0;
    iterationDepth = 1;
    int score = SearchRoot(1, rootText);
    // Without a legal move the variation is empty, and the score still the result.
    Report(score, rootText);
    if (rootText[0]) {
        CopyWord(bestMoveText, sizeof bestMoveText, rootText);
        CopySecondWord(ponderText, sizeof ponderText, rootText);
    }
    iterationDepth = 2;
    polling = limits.timeLimit != 0 || nodeLimit > 0;
    game_.ArmStop();
    if (stop) {
        if (weak) ChooseWeakerLine();
        return;
    }

    // Under a clock, five iterations that all end in a mate score are enough:
    // deeper ones find the same mate.
    const int kMateIterationsEnough = 5;
    int mateIterations = 0;
    for (;;) {
        if (TimeUp()) break;
        if (nodeLimit > 0 && game_.TotalNodes() >= nodeLimit) break;
        if (limits.maxDepth != 0 && limits.maxDepth < iterationDepth) break;
        if (iterationDepth > MAX_ITERATION) break;
        seldepth = 0;
        memset(pathKeys, 0, sizeof pathKeys);
        ply = 0;
        score = SearchRoot(iterationDepth, rootText);
        // An interrupted iteration proves nothing; a better root move it
        // announced has already become the answer.
        if (stop) break;
        if (lines_ == 1)
            Report(score, rootText);
        else
            ReportLines();
        if (score >= MATE_FOUND_BOUND || score <= -MATE_FOUND_BOUND) mateIterations++;
        rootText[0] = 0;
        const bool clock = limits.timeLimit != 0 && (!limits.ponder || game_.PonderHitSeen());
        if (clock && mateIterations >= kMateIterationsEnough) break;
        // "go mate N": a mate in N or fewer for the side to move ends it (its
        // line is told before the answer, as every result is).
        if (limits.mate > 0 && score >= MATE_FOUND_BOUND && MateMoves(score) <= limits.mate) break;
        iterationDepth++;
    }
    if (weak) ChooseWeakerLine();
}

int CSearch::SearchRoot(int depth, char* rootText) {
    if (lines_ == 1) {
        lineIndex_ = 0;
        rootMove_ = 0;
        const int score = PVS(depth, -INFINITE_SCORE, INFINITE_SCORE, rootText, 0);
        if (!stop && rootMove_) current_[0] = CLine{score, rootMove_, rootText};
        if (!stop) completed_ = current_;
        return score;
    }
    int best = 0;
    char text[PV_SIZE];
    for (lineIndex_ = 0; lineIndex_ < lines_; lineIndex_++) {
        text[0] = 0;
        rootMove_ = 0;
        const int score = PVS(depth, -INFINITE_SCORE, INFINITE_SCORE, text, 0);
        if (stop || !rootMove_) break;
        current_[size_t(lineIndex_)] = CLine{score, rootMove_, text};
        if (lineIndex_ == 0) {
            best = score;
            strcpy(rootText, text);
        }
    }
    const bool complete = !stop && lineIndex_ == lines_;
    lineIndex_ = 0;
    if (complete) {
        // A later line may come out a little better than an earlier one.
        std::stable_sort(current_.begin(), current_.end(),
                         [](const CLine& a, const CLine& b) { return a.score > b.score; });
        completed_ = current_;
    }
    return best;
}

void CSearch::RootImproved(int score, const char* pv, u32 move, const char* text, const char* reply) {
    rootMove_ = move;
    if (lineIndex_ != 0) return;
    if (reportedLines_ == 1) Report(score, pv);
    strcpy(bestMoveText, text);
    CopyWord(ponderText, sizeof ponderText, reply);
}

void CSearch::ChooseWeakerLine() {
    if (completed_.size() < 2) return;
    // Each line's score gets a random bonus up to the spread; the best sum wins.
    s64 nodes = 0;
    int spread = 0;
    WeakPlay(game_.uciElo, &nodes, &spread);
    size_t chosen = 0;
    int bestSum = 0;
    for (size_t i = 0; i < completed_.size(); i++) {
        const int sum = completed_[i].score + int(game_.Random() % u32(spread + 1));
        if (i == 0 || sum > bestSum) {
            bestSum = sum;
            chosen = i;
        }
    }
    const std::string& pv = completed_[chosen].pv;
    CopyWord(bestMoveText, sizeof bestMoveText, pv.c_str());
    CopySecondWord(ponderText, sizeof ponderText, pv.c_str());
}

void CSearch::Help() {
    Begin();
    polling = 0;
    nodeLimit_ = 0;
    rootFiltered_ = game_.limits.numSearchMoves > 0;
    char rootText[PV_SIZE];
    for (iterationDepth = 1; iterationDepth <= MAX_ITERATION && !stop; iterationDepth++) {
        seldepth = 0;
        memset(pathKeys, 0, sizeof pathKeys);
        ply = 0;
        rootText[0] = 0;
        PVS(iterationDepth, -INFINITE_SCORE, INFINITE_SCORE, rootText, 0);
    }
}

void CSearch::Report(int score, const char* pv) {
    result_ = CResultLine{iterationDepth, seldepth, score, pv};
    resultLines_ = false;
    hasResult_ = true;
    if (iterationDepth >= kFirstReportedIteration) ShowResult();
    else resultShown_ = false;
}

// The lines of the iteration just completed, best first; one alone is
// reported as a single search reports it.
void CSearch::ReportLines() {
    if (completed_.empty()) return;
    if (reportedLines_ == 1) {
        Report(completed_[0].score, completed_[0].pv.c_str());
        return;
    }
    result_ = CResultLine{iterationDepth, seldepth, completed_[0].score, ""};
    resultLines_ = true;
    hasResult_ = true;
    if (iterationDepth >= kFirstReportedIteration) ShowResult();
    else resultShown_ = false;
}

void CSearch::ReportUnshownResult() {
    if (!hasResult_) return;
    // A GUI reads the reports of a pondering search that came before its
    // "ponderhit" as those of a move it may not play: after it, the result
    // is told again.
    const bool sincePonderHit = game_.limits.ponder && game_.PonderHitSeen();
    if (!resultShown_ || (sincePonderHit && !resultShownAfterPonderHit_)) ShowResult();
}

void CSearch::ShowResult() {
    // Read before the lines go out: a "ponderhit" seen now came before them.
    const bool afterPonderHit = game_.PonderHitSeen();
    if (!resultLines_) {
        PrintLine(result_, result_.score, result_.pv.c_str(), 0);
    } else {
        for (int i = 0; i < reportedLines_ && i < int(completed_.size()); i++)
            PrintLine(result_, completed_[size_t(i)].score, completed_[size_t(i)].pv.c_str(), i + 1);
    }
    resultShown_ = true;
    resultShownAfterPonderHit_ = afterPonderHit;
}

void CSearch::PrintLine(const CResultLine& at, int score, const char* pv, int multipv) {
    // Helpers never report.
    if (index != 0 || !game_.listener) return;
    CSearchReport r;
    r.depth = at.depth;
    r.seldepth = at.seldepth;
    r.score = score;
    r.nodes = game_.TotalNodes();
    r.time = ClockMs() - startTime;
    if (r.time <= 0) r.time = 1;
    r.nps = r.nodes * 1000 / r.time;
    r.hashfull = game_.hash.HashFull();
    r.pv = pv;
    r.pvLength = int(strnlen(pv, PV_SIZE));
    while (r.pvLength > 0 && pv[r.pvLength - 1] == ' ') r.pvLength--;
    r.multipv = multipv;
    game_.listener->Report(r);
}
