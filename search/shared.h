// What the searches of one "go" share with each other. Each search is handed
// this one value when it is made, and it is all that a search knows of the
// game it searches for and of the run that drives it: nothing in a search
// reaches either in any other way.
#pragma once
#include "board/Diagrama.h"
#include "board/types.h"
#include "search/busy.h"
#include "search/hash.h"
#include "search/limits.h"
#include "search/listener.h"
#include "search/options.h"
#include "search/record.h"
#include "search/tbroot.h"
#include "search/timeman.h"

// What a search tells, or asks of, the run it is one of: the calls that
// cross from one thread's search to what all of them share.
class CSearchHooks {
public:
    // The main search's first iteration is complete: a "stop" from now on
    // (or one from before) stops it.
    virtual void ArmStop() = 0;
    // A helper has completed an iteration of this depth: a search to a
    // fixed depth is then done, whichever thread got there.
    virtual void HelperCompleted(int depth) = 0;
    // Nodes of all the searches, and their probes that found a position in
    // the endgame tables.
    virtual s64 TotalNodes() const = 0;
    virtual s64 TotalTbHits() const = 0;
    // Chance for weakened play.
    virtual u32 Random() = 0;

protected:
    ~CSearchHooks() = default;
};

// Pointers to what lives as long as the searches do, none null but the
// listener.
// Only hash, busy, the listener and the hooks are written through; the rest
// changes only while no search runs (listener: between searches too).
struct CSearchShared {
    // The game's: the position searched and the keys of the game before it,
    // the options, the transposition table, the endgame tables, and who is
    // told of reports and the answer (null: nobody).
    const CDiagrama* root = nullptr;
    const CGameRecord* record = nullptr;
    const CSearchOptions* options = nullptr;
    CHashTable* hash = nullptr;
    const CTablebase* tables = nullptr;
    CSearchListener* listener = nullptr;
    // The run's: what this "go" asked for, its clock, the root's moves as
    // the endgame tables rank them, the moves the threads are busy with,
    // and the hooks above.
    const CLimits* limits = nullptr;
    const CTimeManager* clock = nullptr;
    const CTbRoot* rootTables = nullptr;
    CBusyMoves* busy = nullptr;
    CSearchHooks* hooks = nullptr;
};
