// One search: the board it works on, the path from the root to the node being
// searched, its killers, counters and the answer it has found so far. What is
// shared with other searches (the game position and record, the limits, the
// transposition table, the listener) belongs to the game, CPartida.
#pragma once
#include <atomic>
#include <string>
#include <vector>

#include "board/Diagrama.h"
#include "board/types.h"
#include "search/counter.h"
#include "search/killers.h"
#include "search/plies.h"

class CPartida;

// Room for "bestmove"'s text.
const int BEST_MOVE_SIZE = 216;
// The first iterations go by too fast to be worth a report.
const int kFirstReportedIteration = 5;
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
    bool sharing_;             // other threads search beside this one

    // --- the path -------------------------------------------------------------
    int ply;                     // length of the path
    u64 pathKeys[PATH_SIZE];     // key of each position on it; 0 is the root
    u32 pathMoves[PATH_SIZE];    // the move played from each
    CEstadoPrevio pathState[PATH_SIZE];  // what unmaking a move from it puts back (board/Diagrama.h)

    CDiagrama board;
    CKillers killers;
    char bestMoveText[BEST_MOVE_SIZE];
    // The reply the answer's variation expects (for "bestmove ... ponder"); empty if none.
    char ponderText[BEST_MOVE_SIZE];

    // Iterative deepening on the game's position, within the game's limits;
    // bestMoveText holds the answer afterwards.
    void Iterate();
    // A helper's iterative deepening on the same position, silent and without
    // limits of its own: depth by depth beside the main search, on the moves
    // the other threads are not busy with first, it fills the shared table
    // until it is stopped.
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
    // bestMoveText := the first legal move of the board's move list (among
    // the "searchmoves" when there are some), "0000" if none.
    void FirstLegalMove();

private:
    // One root line of an iteration: its score, variation and first move.
    struct CLine {
        int score;
        u32 move;
        std::string pv;
    };

    CPartida& game_;
    void PollLimits();
    // The time limit has passed (never while pondering before "ponderhit").
    bool TimeUp() const;
    // Counters, path and board for a new search of the game's position.
    void Begin();
    // The root's legal moves, among the "searchmoves" when there are some.
    int CountRootMoves();
    // One iteration at the root: the best line and, with several, the next
    // best ones, each searched with those before it left out. The score of
    // the best, its variation in rootText.
    int SearchRoot(int depth, char* rootText);
    // A root move raised the score: the answer so far, and a report.
    void RootImproved(int score, const char* pv, u32 move, const char* text, const char* reply);
    // The root's moves left out of this search: not in "searchmoves", or
    // already the best of an earlier line of this iteration.
    bool RootSkips(u32 move) const;
    void ReportLines();
    void ReportLine(int score, const char* pv, int multipv, bool early = false);
    // Weakened play: one of the lines of the last iteration, chosen by score
    // and chance as UCI_Elo asks.
    void ChooseWeakerLine();

    bool rootFiltered_;      // RootSkips has something to leave out
    int lines_;              // root lines searched each iteration
    int reportedLines_;      // of which the reports show this many
    int lineIndex_;          // the line being searched
    u32 rootMove_;           // the move of the last root improvement
    s64 nodeLimit_;          // the node budget of this search, 0: none
    std::vector<CLine> current_, completed_;  // this iteration's lines, the last complete iteration's
};
