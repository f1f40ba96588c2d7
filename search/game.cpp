// The game: its position, the record of its keys, what every search of it
// shares, and the start and end of one search on the threads.
#include <cassert>
#include <cstring>

#include "board/fen.h"
#include "eval/tablas.h"
#include "movegen/jugadas.h"
#include "search/Ajedrez.h"

namespace {

// In Chess960 an alias becomes the king taking its castling rook, when the
// right is held (otherwise it names no move).
const char* CastlingAlias(const char* text, const CDiagrama& b, char (&buffer)[kLargoTextoJugada]) {
    static const char* const kShort[] = {"0-0", "O-O", "00", "OO"};
    static const char* const kLong[] = {"0-0-0", "O-O-O", "000", "OOO"};
    const int side = b.ColorJuegan;
    int castling = -1;
    for (const char* alias : kShort)
        if (!strcmp(text, alias)) castling = ladoCorto;
    for (const char* alias : kLong)
        if (!strcmp(text, alias)) castling = ladoLargo;
    if (castling < 0) return text;
    if (!b.ajedrez960) {
        if (castling == ladoCorto) return side == negro ? "e8g8" : "e1g1";
        return side == negro ? "e8c8" : "e1c1";
    }
    if (!b.TieneEnroque(side, castling)) return text;
    return TextoJugada(HazEnroque960(b.PosReyes[side], b.TorreEnroque(side, castling)), buffer);
}

}  // namespace

CPartida::CPartida()
    : readyFlag(0),
      search_(shared_, 0),
      stopRequested_(false),
      stopArmed_(false),
      exhausted_(false),
      random_(0x9E3779B97F4A7C15ull ^ u64(ClockMs())) {
    shared_.root = &gameBoard;
    shared_.record = &record;
    shared_.options = &options;
    shared_.hash = &hash;
    shared_.tables = &tables;
    shared_.limits = &limits_;
    shared_.clock = &timeman_;
    shared_.rootTables = &tbRoot_;
    shared_.busy = &busy_;
    shared_.hooks = this;
    // The table is allocated lazily (zero pages), so its size costs memory
    // only as searches fill it.
    hash.Resize(kDefaultHashMegabytes);
    // The boards were read before the piece-square tables were filled: read
    // again, they carry the sums the evaluation adds.
    IniciaTablas();
    gameBoard.PosicionInicial();
    search_.Board().PosicionInicial();
    threads_.Add(&search_);
}

CPartida::~CPartida() {
    Stop();
    if (Thinking()) WaitThinking();
}

void CPartida::NewGame() {
    gameBoard.ajedrez960 = options.chess960;
    gameBoard.LeeFen(kFenInicial, 0);
    readyFlag = 1;
    Stop();
    record.Restart(gameBoard.GetHash());
}

int CPartida::SetPosition(const char* text) {
    const bool before = gameBoard.ajedrez960;
    gameBoard.ajedrez960 = options.chess960;
    if (!gameBoard.LeeFen(text, 0)) {
        gameBoard.ajedrez960 = before;
        return 0;
    }
    gameBoard.NormalizaEnroques();
    record.Restart(gameBoard.GetHash());
    return 1;
}

int CPartida::PlayMoveText(const char* text) {
    char alias[kLargoTextoJugada];
    int result = MueveTexto(gameBoard, CastlingAlias(text, gameBoard, alias));
    gameBoard.DescartaClave();
    gameBoard.NormalizaEnroques();
    record.Add(gameBoard.GetHash());
    return result;
}

void CPartida::ClearHash() {
    hash.Clear();
    search_.ClearKillers();
    for (auto& h : helpers_) h->ClearKillers();
}

void CPartida::ResizeHash(int megabytes) {
    hash.Resize(megabytes);
    search_.ClearKillers();
    for (auto& h : helpers_) h->ClearKillers();
}

void CPartida::SetThreads(int n) {
    if (n < 1) n = 1;
    if (n > kMaxThreads) n = kMaxThreads;
    threads_.Truncate(n);
    if (int(helpers_.size()) > n - 1) helpers_.resize(size_t(n - 1));
    while (threads_.Count() < n) {
        helpers_.emplace_back(new CSearch(shared_, threads_.Count()));
        threads_.Add(helpers_.back().get());
    }
}

CTbOpenReport CPartida::OpenTables(const std::string& paths) {
    // The probes read the set without a lock: it changes only between searches.
    assert(!Thinking());
    if (paths.empty()) {
        tables.Close();
        return CTbOpenReport();
    }
    return tables.Open(paths);
}

bool CPartida::HasLegalMove() {
    CListaJugadas lista;
    GeneraJugadas(gameBoard, lista);
    for (int i = 0; i < lista.n; i++)
        if (gameBoard.EsLegal(lista.jugadas[i])) return true;
    return false;
}

// xorshift64*: plenty for picking among a few moves.
u32 CPartida::Random() {
    random_ ^= random_ >> 12;
    random_ ^= random_ << 25;
    random_ ^= random_ >> 27;
    return u32((random_ * 0x2545F4914F6CDD1Dull) >> 32);
}

s64 CPartida::TotalNodes() const {
    s64 total = search_.Nodes();
    for (const auto& h : helpers_) total += h->Nodes();
    return total;
}

s64 CPartida::TotalTbHits() const {
    s64 total = search_.TbHits() + tbRoot_.probes;
    for (const auto& h : helpers_) total += h->TbHits();
    return total;
}

// --- one search on the threads ------------------------------------------

bool CPartida::StartThinking(const CLimits& limits) {
    if (!readyFlag) return false;
    readyFlag = 0;
    limits_ = limits;
    timeman_.Start(limits, gameBoard.ColorJuegan, options.moveOverhead);
    endsByItself_ = limits.EndsByItself(timeman_.timeLimit());
    waitsForStop_ = limits.WaitsForStop(timeman_.timeLimit());
    // A "stop" from before this search is forgotten; one from now on is not,
    // even if it comes before a thread has begun.
    stopRequested_ = false;
    stopArmed_ = false;
    exhausted_ = false;
    depthReached_ = false;
    record.Index();
    hash.NewSearch();
    // With helpers, or several root lines to search, the table fills many
    // times faster; every thread spreads over the moves the others are busy
    // with.
    const bool sharing = threads_.Count() > 1;
    hash.replaceShallowest = sharing || options.multiPV > 1;
    search_.Reset(sharing);
    for (auto& h : helpers_) h->Reset(true);
    threads_.Start(0, [this](CSearch&) { RunMain(); });
    return true;
}

void CPartida::RunMain() {
    // Before any thread looks at the root's moves.
    tbRoot_ = RankRootMoves(tables, gameBoard, gameBoard.Reloj50(), options.tb50MoveRule, options.tbProbeLimit,
                            limits_.searchMoves, limits_.numSearchMoves);
    for (int i = 1; i < threads_.Count(); i++) threads_.Start(i, [](CSearch& s) { s.Help(); });
    search_.Iterate();
    {
        std::lock_guard<std::mutex> guard(stopLock_);
        exhausted_ = true;
    }
    for (auto& h : helpers_) h->RequestStop();
    for (int i = 1; i < threads_.Count(); i++) threads_.Wait(i);
    ChooseAnswer();
    // Infinite analysis answers only when told to, even once it has nothing
    // more to search; so does pondering, whatever limit ended it, until the
    // expected reply comes.
    if (waitsForStop_ || limits_.ponder) {
        std::unique_lock<std::mutex> guard(stopLock_);
        stopped_.wait(guard, [this] { return stopRequested_.load() || (limits_.ponder && timeman_.PonderHitSeen()); });
    }
    // Every answer comes with a report of its result, even from a search
    // too short for reports of its own: clients read the score from it.
    search_.ReportUnshownResult();
    if (shared_.listener) shared_.listener->BestMove(search_.BestMove(), options.ponder ? search_.PonderMove() : 0);
}

bool CPartida::PonderHit() {
    bool answers;
    {
        std::lock_guard<std::mutex> guard(stopLock_);
        // Only the first word to a pondering search counts: another would
        // start its clock again, and infinite analysis that has run out
        // waits for "stop", not for this.
        if (!limits_.ponder || timeman_.PonderHitSeen()) return false;
        timeman_.PonderHit();
        answers = exhausted_;
    }
    stopped_.notify_all();
    return answers;
}

void CPartida::Stop() {
    {
        std::lock_guard<std::mutex> guard(stopLock_);
        stopRequested_ = true;
        if (stopArmed_) search_.RequestStop();
    }
    for (auto& h : helpers_) h->RequestStop();
    stopped_.notify_all();
}

void CPartida::ArmStop() {
    std::lock_guard<std::mutex> guard(stopLock_);
    stopArmed_ = true;
    if (stopRequested_ || depthReached_) search_.RequestStop();
}

// With several lines or weakened play the answer needs the main search's
// own lines, which no helper searches.
bool CPartida::HelpersMayAnswer() const { return options.multiPV <= 1 && !options.limitStrength; }

// Threads that share a table reach a depth at different times, and the
// first to complete it has a result as good as the main search's would be:
// waiting for the main search to get there too only wastes the others.
void CPartida::HelperCompleted(int depth) {
    if (limits_.maxDepth == 0 || depth < limits_.maxDepth || !HelpersMayAnswer()) return;
    std::lock_guard<std::mutex> guard(stopLock_);
    depthReached_ = true;
    if (stopArmed_) search_.RequestStop();
}

// A helper's deeper or better result is as much an answer as the main
// search's; several threads that agree on a move make it the safer one.
void CPartida::ChooseAnswer() {
    if (helpers_.empty() || !HelpersMayAnswer()) return;
    // A fixed depth is answered only by a result of that depth.
    const int least = limits_.maxDepth > 0 ? limits_.maxDepth : 1;
    CThreadResult results[kMaxThreads];
    const CSearch* from[kMaxThreads];
    int n = 0;
    // The main search's answer so far, at the depth of its last complete iteration.
    if (search_.LastComplete().depth >= least) {
        results[n] = CThreadResult{search_.LastComplete().depth, search_.AnswerScore(), search_.BestMove() & kNombreJugada};
        from[n++] = &search_;
    }
    for (const auto& h : helpers_) {
        const CSearch::CResultLine& r = h->LastComplete();
        if (r.depth < least) continue;
        results[n] = CThreadResult{r.depth, r.score, r.pv.First() & kNombreJugada};
        from[n++] = h.get();
    }
    if (n == 0) return;
    const CSearch* chosen = from[VoteResult(results, n)];
    if (chosen != &search_) search_.Adopt(chosen->LastComplete());
}

void CPartida::WaitThinking() {
    threads_.Wait(0);
    record.Unindex();
    readyFlag = 1;
}
