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
#include "search/search.h"
#include "search/tbroot.h"
#include "search/threads.h"
#include "search/timeman.h"

// Milliseconds kept back from every time budget for what a move costs
// outside the search ("Move Overhead").
const int kDefaultMoveOverhead = 10;
const int kMaxMoveOverhead = 5000;
// Root lines searched and reported each iteration ("MultiPV").
const int kMaxMultiPV = 256;
// The strengths UCI_Elo may ask for, while UCI_LimitStrength is on.
const int kMinElo = 1000;
const int kMaxElo = 2000;
const int kDefaultElo = 1500;
// The most "SyzygyProbeDepth" may ask for: the least remaining depth at
// which the search probes the endgame tables.
const int kMaxTbProbeDepth = 100;

// What "setoption" sets, read by the searches from the next "go" on.
struct CSearchOptions {
    int moveOverhead = kDefaultMoveOverhead;  // "Move Overhead"
    int multiPV = 1;                          // "MultiPV": root lines each iteration
    bool ponder = false;                      // "Ponder": the answer names the reply it expects
    bool limitStrength = false;               // "UCI_LimitStrength": play at uciElo
    int uciElo = kDefaultElo;                 // "UCI_Elo"
    // "UCI_Chess960": NewGame and SetPosition read Chess960 positions, and
    // castling is the king taking its rook.
    bool chess960 = false;
    // The endgame tables: probed in positions of at most tbProbeLimit
    // pieces ("SyzygyProbeLimit") at a remaining depth of at least
    // tbProbeDepth ("SyzygyProbeDepth"); with tb50MoveRule
    // ("Syzygy50MoveRule") the wins and losses that the fifty-move rule
    // turns into draws count as draws.
    int tbProbeDepth = 1;
    int tbProbeLimit = kTbMaxPieces;
    bool tb50MoveRule = true;
};

class CPartida {
public:
    CDiagrama gameBoard;
    CGameRecord record;
    CHashTable hash;
    CSearchOptions options;
    // The endgame tables the searches probe ("SyzygyPath"): replaced only
    // while no search runs, through OpenTables.
    CTablebase tables;
    int readyFlag;  // 1 once a position has been set; 0 while a search runs
    // Told of reports and the answer; none: silent.
    CSearchListener* listener;

    CPartida();
    ~CPartida();
    CPartida(const CPartida&) = delete;
    CPartida& operator=(const CPartida&) = delete;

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

    // The running (or last) search: what it was asked for, its clock, and
    // whether it ends by itself in bounded time (a limit of depth, nodes or
    // time) or only when told to (infinite analysis; pondering until
    // "ponderhit").
    const CLimits& Limits() const { return limits_; }
    const CTimeManager& Clock() const { return timeman_; }
    bool EndsByItself() const { return endsByItself_; }
    bool WaitsForStop() const { return waitsForStop_; }
    // The main search, which reports and answers.
    CSearch& MainSearch() { return search_; }
    // Nodes of all searches of the running (or last) search, and their
    // probes that found a position in the tables.
    s64 TotalNodes() const;
    s64 TotalTbHits() const;
    // The root's moves as the tables rank them, for the running (or last)
    // search; inactive when the root is not in the tables.
    const CTbRoot& RootTables() const { return tbRoot_; }

private:
    friend class CSearch;
    // The main search's thread: the helpers, the main search, the answer.
    void RunMain();
    // Called by the main search once its first iteration is complete: a
    // "stop" from now on (or from before) stops it.
    void ArmStop();
    // Whether a helper's result may be the answer.
    bool HelpersMayAnswer() const;
    // Called by a helper that has completed an iteration of this depth: a
    // search to a fixed depth is then done, whichever thread got there.
    void HelperCompleted(int depth);
    // After the helpers have ended: the answer is the result the threads
    // vote for (of the depth asked for, when one was).
    void ChooseAnswer();
    // Chance for weakened play, from a generator seeded by the clock.
    u32 Random();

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
