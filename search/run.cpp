// The run of one search on the threads: its start, the stop, the answer.
#include "search/run.h"

CSearchRun::CSearchRun(const CDiagrama& root, const CGameRecord& record, const CSearchOptions& options,
                       CHashTable& hash, const CTablebase& tables)
    : search_(shared_, 0),
      stopRequested_(false),
      stopArmed_(false),
      exhausted_(false),
      random_(0x9E3779B97F4A7C15ull ^ u64(ClockMs())) {
    shared_.root = &root;
    shared_.record = &record;
    shared_.options = &options;
    shared_.hash = &hash;
    shared_.tables = &tables;
    shared_.limits = &limits_;
    shared_.clock = &timeman_;
    shared_.rootTables = &tbRoot_;
    shared_.busy = &busy_;
    shared_.hooks = this;
    threads_.Add(&search_);
}

CSearchRun::~CSearchRun() {
    Stop();
    if (Running()) Wait();
}

void CSearchRun::ClearKillers() {
    search_.ClearKillers();
    for (auto& h : helpers_) h->ClearKillers();
}

void CSearchRun::SetThreads(int n) {
    if (n < 1) n = 1;
    if (n > kMaxThreads) n = kMaxThreads;
    threads_.Truncate(n);
    if (int(helpers_.size()) > n - 1) helpers_.resize(size_t(n - 1));
    while (threads_.Count() < n) {
        helpers_.emplace_back(new CSearch(shared_, threads_.Count()));
        threads_.Add(helpers_.back().get());
    }
}

// xorshift64*: plenty for picking among a few moves.
u32 CSearchRun::Random() {
    random_ ^= random_ >> 12;
    random_ ^= random_ << 25;
    random_ ^= random_ >> 27;
    return u32((random_ * 0x2545F4914F6CDD1Dull) >> 32);
}

s64 CSearchRun::TotalNodes() const {
    s64 total = search_.Nodes();
    for (const auto& h : helpers_) total += h->Nodes();
    return total;
}

s64 CSearchRun::TotalTbHits() const {
    s64 total = search_.TbHits() + tbRoot_.probes;
    for (const auto& h : helpers_) total += h->TbHits();
    return total;
}

// --- one search on the threads ------------------------------------------

void CSearchRun::Start(const CLimits& limits) {
    const CDiagrama& gameBoard = *shared_.root;
    const CSearchOptions& options = *shared_.options;
    CHashTable& hash = *shared_.hash;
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
    hash.NewSearch();
    // With helpers, or several root lines to search, the table fills many
    // times faster; every thread spreads over the moves the others are busy
    // with.
    const bool sharing = threads_.Count() > 1;
    hash.replaceShallowest = sharing || options.multiPV > 1;
    search_.Reset(sharing);
    for (auto& h : helpers_) h->Reset(true);
    threads_.Start(0, [this](CSearch&) { RunMain(); });
}

void CSearchRun::RunMain() {
    const CDiagrama& gameBoard = *shared_.root;
    const CSearchOptions& options = *shared_.options;
    // Before any thread looks at the root's moves.
    tbRoot_ = RankRootMoves(*shared_.tables, gameBoard, gameBoard.Reloj50(), options.tb50MoveRule,
                            options.tbProbeLimit, limits_.searchMoves, limits_.numSearchMoves);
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
    search_.Results().ReportUnshown();
    if (shared_.listener) shared_.listener->BestMove(search_.BestMove(), options.ponder ? search_.PonderMove() : 0);
}

bool CSearchRun::PonderHit() {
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

void CSearchRun::Stop() {
    {
        std::lock_guard<std::mutex> guard(stopLock_);
        stopRequested_ = true;
        if (stopArmed_) search_.RequestStop();
    }
    for (auto& h : helpers_) h->RequestStop();
    stopped_.notify_all();
}

void CSearchRun::ArmStop() {
    std::lock_guard<std::mutex> guard(stopLock_);
    stopArmed_ = true;
    if (stopRequested_ || depthReached_) search_.RequestStop();
}

// With several lines or weakened play the answer needs the main search's
// own lines, which no helper searches.
bool CSearchRun::HelpersMayAnswer() const { return shared_.options->multiPV <= 1 && !shared_.options->limitStrength; }

// Threads that share a table reach a depth at different times, and the
// first to complete it has a result as good as the main search's would be:
// waiting for the main search to get there too only wastes the others.
void CSearchRun::HelperCompleted(int depth) {
    if (limits_.maxDepth == 0 || depth < limits_.maxDepth || !HelpersMayAnswer()) return;
    std::lock_guard<std::mutex> guard(stopLock_);
    depthReached_ = true;
    if (stopArmed_) search_.RequestStop();
}

// A helper's deeper or better result is as much an answer as the main
// search's; several threads that agree on a move make it the safer one.
void CSearchRun::ChooseAnswer() {
    if (helpers_.empty() || !HelpersMayAnswer()) return;
    // A fixed depth is answered only by a result of that depth.
    const int least = limits_.maxDepth > 0 ? limits_.maxDepth : 1;
    CThreadResult results[kMaxThreads];
    const CSearch* from[kMaxThreads];
    int n = 0;
    // The main search's answer so far, at the depth of its last complete iteration.
    const CRootResults& own = search_.Results();
    if (own.LastComplete().depth >= least) {
        results[n] = CThreadResult{own.LastComplete().depth, own.AnswerScore(), search_.BestMove() & kNombreJugada};
        from[n++] = &search_;
    }
    for (const auto& h : helpers_) {
        const CRootResult& r = h->Results().LastComplete();
        if (r.depth < least) continue;
        results[n] = CThreadResult{r.depth, r.score, r.pv.First() & kNombreJugada};
        from[n++] = h.get();
    }
    if (n == 0) return;
    const CSearch* chosen = from[VoteResult(results, n)];
    if (chosen != &search_) search_.Adopt(chosen->Results().LastComplete());
}

