// One search: the board it works on, the path from the root to the node being
// searched, its killers, counters and the answer it has found so far. What it
// shares with the other searches (the game position and record, the limits,
// the transposition table, the listener...) it is handed as one value when
// it is made (shared.h).
#pragma once
#include <atomic>
#include <vector>

#include "board/Diagrama.h"
#include "board/types.h"
#include "search/constants.h"
#include "search/counter.h"
#include "search/killers.h"
#include "search/pv.h"
#include "search/results.h"
#include "search/shared.h"

// Aligned to a cache line, so that searches running on different threads
// never write to one line.
class alignas(64) CSearch {
public:
    // index 0 is the main search, which reports and answers; the others help.
    CSearch(const CSearchShared& shared, int index);
    CSearch(const CSearch&) = delete;
    CSearch& operator=(const CSearch&) = delete;

    // --- a search, as the run drives it ---------------------------------------
    // A new search: not stopped, no nodes yet; sharing says whether other
    // threads search beside this one.
    void Reset(bool sharing);
    // Iterative deepening on the game's position, within the run's limits;
    // BestMove holds the answer afterwards.
    void Iterate();
    // A helper's iterative deepening on the same position, silent and without
    // limits of its own: depth by depth beside the main search, on the moves
    // the other threads are not busy with first, it fills the shared table
    // until it is stopped or has completed the depth asked for.
    void Help();
    // Every node returns at once from now on.
    void RequestStop() { stop_ = 1; }

    // --- what it found ------------------------------------------------------
    s64 Nodes() const { return nodes_; }
    // Probes of the endgame tables that found the position there.
    s64 TbHits() const { return tbHits_; }
    // The running iteration (one past the last when the search ran out).
    int IterationDepth() const { return iterationDepth_; }
    // The answer and the reply it expects; 0 for none.
    u32 BestMove() const { return bestMove_; }
    u32 PonderMove() const { return ponderMove_; }
    // The root's results and their reports (results.h).
    CRootResults& Results() { return results_; }
    const CRootResults& Results() const { return results_; }
    // The main search answers with another thread's completed iteration: it
    // becomes the result reported before the answer, and the answer.
    void Adopt(const CRootResult& result);
    void ClearKillers() { killers_.Clear(); }

    // --- the pieces of a search, public for the search suite to drive ---------
    // Board, path and counters for a new search of the game's position.
    void Begin();
    // The path and counters for one iteration of this depth from the root.
    void BeginIteration(int depth);
    CDiagrama& Board() { return board_; }
    // A node budget from now on (0: none), looked at every kPollNodes
    // nodes as a "go nodes" search past its first iteration looks at it.
    void LimitNodes(s64 budget) {
        nodeLimit_ = budget;
        polling_ = budget > 0;
    }
    int PVS(int depth, int alpha, int beta, CVariation& pv, bool nullOk);
    // counted: the node was counted already (the node search's horizon
    // goes on as the quiescence search's first node).
    int Quiesce(int alpha, int beta, bool counted = false);
    // bestMove := the first legal move of the board's move list (among
    // the "searchmoves" when there are some), 0 if none.
    void FirstLegalMove();

    // --- the path -------------------------------------------------------------
    void Push(u64 key);
    void Pop();
    void MakeMove(u32 move);
    void UnmakeMove();
    // Occurrences of key on the path before this node, among the positions
    // the board's halfmove clock reaches back to; when there are none, 1 if
    // it is one of the game's earlier positions and the clock reaches back
    // past the root, else 0.
    int RepetitionCount(u64 key) const;
    // The fifty-move rule: the board's halfmove clock has reached
    // kFiftyMovePlies and the side to move is not mated.
    bool FiftyMoveDraw() { return board_.Reloj50() >= kFiftyMovePlies && !Mated(); }
    // The side to move is in check and has no legal move.
    bool Mated();
    int Ply() const { return ply_; }
    int Seldepth() const { return seldepth_; }
    u64 PathKey(int i) const { return pathKeys_[i]; }
    const CEstadoPrevio& PathStateAt(int i) const { return pathState_[i]; }

private:
    // Counts a node; past kPollNodes nodes since the last look, the limits
    // are looked at (stop is set when one of them ends the search).
    void CheckTime() {
        nodes_.Add(1);
        if (polling_ && nodes_ - nodesAtCheck_ > kPollNodes) PollLimits();
    }
    void PollLimits();
    // The endgame tables' outcome of the board's position as a score at
    // this path length and the bound it is (exact for a draw, a lower bound
    // for a win, an upper one for a loss); false when the tables do not
    // hold it.
    bool ProbeTables(int& score, u32& bound);
    // The root's moves are narrowed: to the "searchmoves", or to those the
    // tables keep.
    bool RootNarrowed() const;
    // The root's legal moves, among the "searchmoves" when there are some.
    int CountRootMoves();
    // One iteration at the root: the best line or, with several, the best
    // few, each with its exact score. The score of the best, its variation
    // in rootPv (with several lines only once all are complete).
    int SearchRoot(int depth, CVariation& rootPv);
    // Several lines in one pass over the root's moves, into current_, best
    // first: the first moves searched get their exact scores until there
    // are as many lines as asked for, and every later move is tested with a
    // null window against the worst line kept, and searched again for its
    // score only when it beats it (its line then takes that one's place).
    // The root's table entry then names the best line's move.
    void SearchLines(int depth);
    // An iteration has ended with all its lines: it becomes the result, the
    // answer and a report.
    void CompleteIteration(int score, const CVariation& pv);
    // A root move raised the score of a one-line search: the answer so
    // far, and a report.
    void RootImproved(int score, const CVariation& pv);
    // The root's moves left out of this search: not in "searchmoves", or
    // not among those the endgame tables keep.
    bool RootSkips(u32 move) const;
    // The root's result (a new best move or a finished iteration), or the
    // lines of a finished iteration: reported from the fifth iteration on,
    // and kept for the report before the answer; a root without a move
    // keeps its score at depth 0, told only before the answer.
    void Report(int score, const CVariation& pv);
    void ReportLines();
    // Whether a result kept now is told at once.
    bool TellsNow() const { return iterationDepth_ >= kFirstReportedIteration && !gameOver_; }
    // Weakened play: one of the lines of the last iteration, chosen by score
    // and chance as UCI_Elo asks.
    void ChooseWeakerLine();
    // Weakened play: a reply to ponder on when the answer's line names none.
    void NameWeakReply();
    // A legal reply to answer, played on the board and taken back: the
    // table's move there, else the one that leaves the lowest static
    // evaluation; 0 when there is none.
    u32 ExpectedReply(u32 answer);

    const CSearchShared& shared_;
    // The shared table, which every node reads and writes, taken from shared_
    // when a search begins: one load nearer (through shared_ the node search
    // ran 2 to 4 % slower on the bench).
    CHashTable* hash_;
    // 0 for the main search, which reports and answers; the others help.
    const int index_;

    // --- counters -----------------------------------------------------------
    CCounter nodes_;           // nodes visited in this search (node search and quiescence)
    s64 nodesAtCheck_;         // nodes when the limits were last looked at
    int iterationDepth_;       // the running iteration
    int seldepth_;             // the longest path reached
    std::atomic<int> stop_;    // 1: every node returns at once; set by the clock or from outside
    bool polling_;             // the main search of a search with a time or node limit
    bool sharing_;             // other threads search beside this one
    CCounter tbHits_;          // probes of the endgame tables that hit
    // The most pieces of a position the node search probes the tables with,
    // 0 when it never does (no tables: the one test on the node's path);
    // the least remaining depth, and whether the fifty-move rule counts.
    int tbPieces_ = 0;
    int tbDepth_ = 1;
    bool tbRule50_ = true;

    // --- the path -------------------------------------------------------------
    int ply_;                      // length of the path
    u64 pathKeys_[kPathSize];      // key of each position on it; 0 is the root
    u32 pathMoves_[kPathSize];     // the move played from each
    CEstadoPrevio pathState_[kPathSize];  // what unmaking a move from it puts back (board/Diagrama.h)

    CDiagrama board_;
    CKillers killers_;
    u32 bestMove_;
    u32 ponderMove_;

    bool rootFiltered_;      // RootSkips has something to leave out
    bool gameOver_ = false;  // the root has no legal move: mated or stalemated
    bool severalLines_;      // the root is searched for lines (SearchLines), not for one best move
    int lines_;              // root lines searched each iteration
    int reportedLines_;      // of which the reports show this many
    u32 rootMove_;           // the move of the last root improvement
    s64 nodeLimit_;          // the node budget of this search, 0: none
    std::vector<CRootLine> current_, completed_;  // this iteration's lines, the last complete iteration's
    CRootResults results_;
};
