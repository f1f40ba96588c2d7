// Iterative deepening: one complete search for "go", on every thread, its
// reports and the answer.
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
    answered_ = false;
    search.stop = 0;
    search.nodes = 0;
    for (auto& h : helpers_) {
        h->stop = 0;
        h->nodes = 0;
    }
    record.Index();
    hash.NewSearch();
    threads_.Start(0, [this](CSearch&) { RunMain(); });
    return true;
}

void CPartida::RunMain() {
    for (int i = 1; i < threads_.Count(); i++) threads_.Start(i, [](CSearch& s) { s.Help(); });
    search.Iterate();
    for (auto& h : helpers_) h->stop = 1;
    for (int i = 1; i < threads_.Count(); i++) threads_.Wait(i);
    // Infinite analysis answers only when told to, even once it has nothing
    // more to search.
    if (limits.infinite && !search.stop) {
        std::unique_lock<std::mutex> guard(stopLock_);
        stopped_.wait(guard, [this] { return stopRequested_.load(); });
    }
    // Marked before the line goes out: whoever has read it must find it marked.
    answered_ = true;
    if (listener) listener->BestMove(search.bestMoveText);
}

void CPartida::Stop() {
    {
        std::lock_guard<std::mutex> guard(stopLock_);
        stopRequested_ = true;
    }
    search.stop = 1;
    for (auto& h : helpers_) h->stop = 1;
    stopped_.notify_all();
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
      ply(0),
      game_(game) {
    memset(pathKeys, 0, sizeof pathKeys);
    memset(pathMoves, 0, sizeof pathMoves);
    memset(pathState, 0, sizeof pathState);
    memset(bestMoveText, 0, sizeof bestMoveText);
}

// The answer before the first report: the first move of the board's move
// list that does not leave its own king attacked. A word that captures a king
// is never made (the position before it was illegal); with no legal move at
// all the answer is the null move.
void CSearch::FirstLegalMove() {
    strcpy(bestMoveText, "0000");
    const int side = board.ColorJuegan;
    const int enroques = board.enroques, en_pasant = board.en_pasant;
    CListaJugadas lista;
    GeneraJugadas(board, lista);
    for (int i = 0; i < lista.n; i++) {
        CJugada j(lista.jugadas[i]);
        if (j.jugada == 0 || j.desglose.captura == rey) continue;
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
}

void CSearch::Iterate() {
    const CLimits& limits = game_.limits;
    Begin();
    polling = limits.timeLimit != 0 || limits.nodeLimit > 0;
    char rootText[PV_SIZE];
    rootText[0] = 0;
    FirstLegalMove();

    iterationDepth = 1;
    int score = PVS(1, -INFINITE_SCORE, INFINITE_SCORE, rootText, 0);
    if (rootText[0]) {
        Report(score, rootText);
        size_t n = strcspn(rootText, " ");
        if (n >= sizeof bestMoveText) n = sizeof bestMoveText - 1;
        memcpy(bestMoveText, rootText, n);
        bestMoveText[n] = 0;
    }
    iterationDepth = 2;
    if (stop) return;

    // Under a clock, five iterations that all end in a mate score are enough:
    // deeper ones find the same mate.
    const int kMateIterationsEnough = 5;
    int mateIterations = 0;
    for (;;) {
        if (limits.timeLimit != 0 && ClockMs() - startTime > limits.timeLimit) break;
        if (limits.nodeLimit > 0 && game_.TotalNodes() >= limits.nodeLimit) break;
        if (limits.maxDepth != 0 && limits.maxDepth < iterationDepth) break;
        if (iterationDepth > MAX_ITERATION) break;
        seldepth = 0;
        memset(pathKeys, 0, sizeof pathKeys);
        ply = 0;
        score = PVS(iterationDepth, -INFINITE_SCORE, INFINITE_SCORE, rootText, 0);
        // An interrupted iteration proves nothing; a better root move it
        // announced has already become the answer.
        if (stop) break;
        Report(score, rootText);
        if (score >= MATE_FOUND_BOUND || score <= -MATE_FOUND_BOUND) mateIterations++;
        rootText[0] = 0;
        if (limits.timeLimit != 0 && mateIterations >= kMateIterationsEnough) break;
        iterationDepth++;
    }
}

namespace {

// Helpers spread over the depths so that not all of them search the same
// iteration at once: helper i skips depth d when
// ((d + kSkipPhase[j]) / kSkipSize[j]) is odd, j = (i - 1) mod 20. Half of
// them then run one iteration ahead of the main search, others two or three.
const int kSkipSize[20] = {1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 3, 3, 4, 4, 4, 4, 4, 4, 4, 4};
const int kSkipPhase[20] = {0, 1, 0, 1, 2, 3, 0, 1, 2, 3, 4, 5, 0, 1, 2, 3, 4, 5, 6, 7};

bool Skips(int helper, int depth) {
    const int j = (helper - 1) % 20;
    return ((depth + kSkipPhase[j]) / kSkipSize[j]) % 2 != 0;
}

}  // namespace

void CSearch::Help() {
    Begin();
    polling = 0;
    char rootText[PV_SIZE];
    for (iterationDepth = 1; iterationDepth <= MAX_ITERATION && !stop; iterationDepth++) {
        if (Skips(index, iterationDepth)) continue;
        seldepth = 0;
        memset(pathKeys, 0, sizeof pathKeys);
        ply = 0;
        rootText[0] = 0;
        PVS(iterationDepth, -INFINITE_SCORE, INFINITE_SCORE, rootText, 0);
    }
}

void CSearch::Report(int score, const char* pv) {
    // The first iterations go by too fast to be worth a line; helpers never report.
    const int kFirstReportedIteration = 5;
    if (index != 0 || iterationDepth < kFirstReportedIteration || !game_.listener) return;
    CSearchReport r;
    r.depth = iterationDepth;
    r.seldepth = seldepth;
    r.score = score;
    r.nodes = game_.TotalNodes();
    r.time = ClockMs() - startTime;
    if (r.time <= 0) r.time = 1;
    r.nps = r.nodes * 1000 / r.time;
    r.hashfull = game_.hash.HashFull();
    r.pv = pv;
    r.pvLength = int(strnlen(pv, PV_SIZE));
    while (r.pvLength > 0 && pv[r.pvLength - 1] == ' ') r.pvLength--;
    game_.listener->Report(r);
}
