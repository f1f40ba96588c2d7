// The run of one search on the threads: from the "go" that starts it to the
// answer its searches agree on. The run owns the searches (the main one and
// its helpers), the threads they run on and what they share with each other
// for one "go" (the limits, the clock, the busy moves, the root's moves as
// the endgame tables rank them); the game's part of what they share (its
// position, record, options, table and tables) it is given when made.
#pragma once
#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <vector>

#include "board/Diagrama.h"
#include "board/types.h"
#include "search/search.h"
#include "search/shared.h"
#include "search/threads.h"

class CSearchRun final : private CSearchHooks {
public:
    // What the game lends every search; it must outlive the run.
    CSearchRun(const CDiagrama& root, const CGameRecord& record, const CSearchOptions& options, CHashTable& hash,
               const CTablebase& tables);
    // The searches stop and the answer is given before the threads end.
    ~CSearchRun();
    CSearchRun(const CSearchRun&) = delete;
    CSearchRun& operator=(const CSearchRun&) = delete;

    // Told of reports and the answer; none (the default): silent.
    CSearchListener* Listener() const { return shared_.listener; }
    void SetListener(CSearchListener* listener) { shared_.listener = listener; }

    // Searches on n threads from the next start on (1 to kMaxThreads); not
    // while one runs.
    void SetThreads(int n);
    int Threads() const { return threads_.Count(); }
    // Every search's killers, which mean something only with the table.
    void ClearKillers();

    // One search of the game position within the limits, ending with the
    // answer to the listener; returns at once. The game's record must be
    // indexed for it, and the game must not change until Wait returns.
    void Start(const CLimits& limits);
    // Every search stops as soon as it can, but the main search not before
    // its first iteration is complete: the answer is always a searched move.
    // An infinite one that has run out of depth answers now. Stop also works
    // when no search runs: it is then forgotten by the next one.
    void Stop();
    // Blocks until the answer has been given.
    void Wait() { threads_.Wait(0); }
    bool Running() { return threads_.Busy(0); }
    // The expected reply was played: a pondering search goes on, on the
    // clock from now. True when the search answers now, having run out
    // before (of depth, nodes or mate) and waited for the word. A search
    // that does not ponder, or has had its word, is left alone.
    bool PonderHit();

    // Whether the running (or last) search ends by itself in bounded time
    // (a limit of depth, nodes or time) or only when told to (infinite
    // analysis; pondering until "ponderhit").
    bool EndsByItself() const { return endsByItself_; }
    bool WaitsForStop() const { return waitsForStop_; }
    // The main search, which reports and answers.
    CSearch& MainSearch() { return search_; }
    // Nodes of all searches of the running (or last) search, and their
    // probes that found a position in the tables.
    s64 TotalNodes() const override;
    s64 TotalTbHits() const override;

private:
    // What the searches tell back (shared.h).
    void ArmStop() override;
    void HelperCompleted(int depth) override;
    // From a generator seeded by the clock.
    u32 Random() override;
    // The main search's thread: the helpers, the main search, the answer.
    void RunMain();
    // Whether a helper's result may be the answer.
    bool HelpersMayAnswer() const;
    // After the helpers have ended: the answer is the result the threads
    // vote for (of the depth asked for, when one was).
    void ChooseAnswer();

    CSearchShared shared_;
    CLimits limits_;
    CTbRoot tbRoot_;
    CTimeManager timeman_;
    bool endsByItself_ = false;
    bool waitsForStop_ = false;
    CSearch search_;
    std::vector<std::unique_ptr<CSearch>> helpers_;
    // The moves the threads are searching now (with more than one thread).
    CBusyMoves busy_;
    CSearchThreads threads_;
    // "stop" (or "quit", or the end of input) arrived during this search.
    std::atomic<bool> stopRequested_;
    // Guarded by stopLock_: the main search may be stopped (its first
    // iteration is complete); it has finished iterating.
    bool stopArmed_;
    bool exhausted_;
    bool depthReached_ = false;  // a helper has completed the depth asked for
    u64 random_;
    std::mutex stopLock_;
    std::condition_variable stopped_;
};
