// Ajedrez.h holds the game, CPartida: its position and the record of its
// keys, the transposition table, the options and the limits that searches
// share, and the searches that answer "go", each on a thread of its own.
// main makes one game and hands it to the UCI loop and the tools.
#pragma once
#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <vector>

#include "board/Diagrama.h"
#include "board/types.h"
#include "search/busy.h"
#include "search/hash.h"
#include "search/limits.h"
#include "search/listener.h"
#include "search/record.h"
#include "search/options.h"
#include "search/search.h"
#include "search/shared.h"
#include "search/tbroot.h"
#include "search/threads.h"
#include "search/timeman.h"

class CPartida final : private CSearchHooks {
public:
    CDiagrama gameBoard;
    CGameRecord record;
    CHashTable hash;
    CSearchOptions options;
    // The endgame tables the searches probe ("SyzygyPath"): replaced only
    // while no search runs, through OpenTables.
    CTablebase tables;
    int readyFlag;  // 1 once a position has been set; 0 while a search runs

    CPartida();
    ~CPartida();
    CPartida(const CPartida&) = delete;
    CPartida& operator=(const CPartida&) = delete;

    // Told of reports and the answer; none (the default): silent.
    CSearchListener* Listener() const { return shared_.listener; }
    void SetListener(CSearchListener* listener) { shared_.listener = listener; }

    void NewGame();
    // 1 when taken; a refused FEN leaves the game position and its key record as they were.
    int SetPosition(const char* text);
    // 0 when the word named a move and it was played, -1 otherwise; either
    // way the record grows by one key.
    int PlayMoveText(const char* text);
    // The table and every search's killers, which only mean something with it.
    void ClearHash();
    void ResizeHash(int megabytes);
    // Searches on n threads from the next "go" on (1 to kMaxThreads); not
    // while one runs.
    void SetThreads(int n);
    int Threads() const { return threads_.Count(); }
    // The tables in the folders of paths, separated by ':', in place of the
    // set before (an empty text closes it); not while a search runs.
    CTbOpenReport OpenTables(const std::string& paths);

    // One search of the game position within the limits, on the threads,
    // ending with the answer to the listener. StartThinking returns at once
    // and false when nothing was started (no position set yet); Think waits
    // for the answer.
    bool StartThinking(const CLimits& limits);
    void Think(const CLimits& limits) {
        if (StartThinking(limits)) WaitThinking();
    }
    // Every search stops as soon as it can, but the main search not before
    // its first iteration is complete: the answer is always a searched move.
    // An infinite one that has run out of depth answers now. Stop also works
    // when no search runs: it is then forgotten by the next one.
    void Stop();
    // Blocks until the answer has been given.
    void WaitThinking();
    bool Thinking() { return threads_.Busy(0); }
    // The game position has a legal move (a search of it has one to answer).
    bool HasLegalMove();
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
    // What the searches are told, and tell back (shared.h).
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
