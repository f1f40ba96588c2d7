// One search: the board it works on, the path from the root to the node being
// searched, its killers, counters and the answer it has found so far. What is
// shared with other searches (the game position and record, the limits, the
// transposition table, the listener) belongs to the game, CPartida.
#pragma once
#include <atomic>

#include "board/Diagrama.h"
#include "board/types.h"
#include "search/counter.h"
#include "search/killers.h"
#include "search/plies.h"

class CPartida;

// Room for "bestmove"'s text.
const int BEST_MOVE_SIZE = 216;
// The limits are looked at once this many nodes have passed since the last
// look: often enough to stop within a fraction of a millisecond, seldom
// enough that reading the clock costs nothing measurable.
const int POLL_NODES = 300;

// Aligned to a cache line, so that searches running on different threads
// never write to one line.
class alignas(64) CSearch {
public:
    // index 0 is the main search, which reports and answers; the others help.
    CSearch(CPartida& game, int index);
    CSearch(const CSearch&) = delete;
    CSearch& operator=(const CSearch&) = delete;

    const int index;

    // --- counters -----------------------------------------------------------
    CCounter nodes;            // nodes visited in this search (node search and quiescence)
    s64 nodesAtCheck;          // nodes when the limits were last looked at
    int iterationDepth;        // the running iteration
    int seldepth;              // the longest path reached
    s64 startTime;             // ClockMs when the search began
    std::atomic<int> stop;     // 1: every node returns at once; set by the clock or from outside
    int polling;               // the main search of a search with a time or node limit

    // --- the path -------------------------------------------------------------
    int ply;                     // length of the path
    u64 pathKeys[PATH_SIZE];     // key of each position on it; 0 is the root
    u32 pathMoves[PATH_SIZE];    // the move played from each
    int pathState[PATH_SIZE];    // castling bits and en-passant square on entering it, packed in one word

    CDiagrama board;
    CKillers killers;
    char bestMoveText[BEST_MOVE_SIZE];

    // Iterative deepening on the game's position, within the game's limits;
    // bestMoveText holds the answer afterwards.
    void Iterate();
    // A helper's iterative deepening on the same position, silent and without
    // limits of its own: it fills the shared table until it is stopped.
    void Help();
    int PVS(int depth, int alpha, int beta, char* pv, int nullOk);
    int Quiesce(int alpha, int beta);
    // An "info" report of the root, from the fifth iteration on.
    void Report(int score, const char* pv);

    // Counts a node; past POLL_NODES nodes since the last look, the limits
    // are looked at (stop is set when one of them ends the search).
    void CheckTime() {
        nodes.Add(1);
        if (polling && nodes - nodesAtCheck > POLL_NODES) PollLimits();
    }
    void Push(u64 key);
    void Pop();
    void MakeMove(u32 move);
    void UnmakeMove();
    // Occurrences of key on the path before this node; when there are none,
    // 1 if it is one of the game's earlier positions, else 0.
    int RepetitionCount(u64 key) const;
    // bestMoveText := the first legal move of the board's move list, "0000" if none.
    void FirstLegalMove();

private:
    CPartida& game_;
    void PollLimits();
    // Counters, path and board for a new search of the game's position.
    void Begin();
};
