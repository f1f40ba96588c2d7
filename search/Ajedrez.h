// Ajedrez.h holds the game, CPartida: its position and the record of its
// keys, the transposition table, the options and the endgame tables, and the
// run of the searches that answer "go" (run.h), each on a thread of its own.
// main makes one game and hands it to the UCI loop and the tools.
#pragma once
#include <string>

#include "board/Diagrama.h"
#include "board/types.h"
#include "search/hash.h"
#include "search/limits.h"
#include "search/listener.h"
#include "search/options.h"
#include "search/record.h"
#include "search/run.h"
#include "search/search.h"
#include "syzygy/tablebase.h"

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

    CPartida();
    ~CPartida();
    CPartida(const CPartida&) = delete;
    CPartida& operator=(const CPartida&) = delete;

    // Told of reports and the answer; none (the default): silent.
    CSearchListener* Listener() const { return run_.Listener(); }
    void SetListener(CSearchListener* listener) { run_.SetListener(listener); }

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
    void SetThreads(int n) { run_.SetThreads(n); }
    int Threads() const { return run_.Threads(); }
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
    // Every search stops as soon as it can (see CSearchRun::Stop); also
    // when none runs: the next one then forgets it.
    void Stop() { run_.Stop(); }
    // Blocks until the answer has been given.
    void WaitThinking();
    bool Thinking() { return run_.Running(); }
    // The game position has a legal move (a search of it has one to answer).
    bool HasLegalMove();
    // The expected reply was played (see CSearchRun::PonderHit): true when
    // the search answers now.
    bool PonderHit() { return run_.PonderHit(); }

    // Whether the running (or last) search ends by itself in bounded time
    // (a limit of depth, nodes or time) or only when told to (infinite
    // analysis; pondering until "ponderhit").
    bool EndsByItself() const { return run_.EndsByItself(); }
    bool WaitsForStop() const { return run_.WaitsForStop(); }
    // The main search, which reports and answers.
    CSearch& MainSearch() { return run_.MainSearch(); }
    // Nodes of all searches of the running (or last) search.
    s64 TotalNodes() const { return run_.TotalNodes(); }

private:
    CSearchRun run_;
};
