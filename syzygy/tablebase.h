// The set of endgame tables the engine reads (CTablebase): the folders it
// was opened on, the files found there, and the probes of a position.
//
// Concurrency: Open and Close replace the set and must not run while any
// probe does (the search waits for its threads before an option changes
// the set). Every probe is const and may run on any number of threads at
// once: a file is mapped and its header read on its first probe, under
// that table's own lock, and read without locks afterwards.
#pragma once
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "board/Diagrama.h"
#include "syzygy/file.h"
#include "syzygy/indexing.h"

// The outcome for the side to move, assuming the position was reached by a
// capture or a pawn move (the fifty-move count at zero): cursed wins and
// blessed losses are wins and losses that the fifty-move rule turns into
// draws.
enum class Wdl : int { loss = -2, blessedLoss = -1, draw = 0, cursedWin = 1, win = 2 };

// Why a probe has no answer.
enum class TbStatus {
    ok,
    castling,       // the tables hold no position with a castling right
    tooManyPieces,  // more pieces than the largest table of the set
    missing,        // a table the position (or a capture from it) needs is not in the set
    damaged,        // a table turned out damaged at this position
};

// What opening a set found: the table files taken, the most pieces of a
// WDL table among them, and one line for each folder or file refused.
struct CTbOpenReport {
    int files = 0;
    int largest = 0;
    std::vector<std::string> problems;
    // "found 66 tablebase files, up to 4 pieces"
    std::string Summary() const;
};

// One legal move of a probed position. wdl is the outcome after it for the
// side that plays it; dtz is the distance of the position after it, from
// the same side's view (positive when that side wins), counted afresh
// after a capture or a pawn move.
struct CTbMove {
    u32 move;
    Wdl wdl;
    int dtz;
    bool dtzKnown;  // false when a DTZ table was missing
    bool zeroing;   // a capture or a pawn move
    bool mate;      // the move checkmates
};

struct CTbMoveList {
    int n = 0;
    CTbMove moves[kMaxJugadas];
};

struct CTbEntry;

class CTablebase {
public:
    CTablebase();
    ~CTablebase();
    CTablebase(const CTablebase&) = delete;
    CTablebase& operator=(const CTablebase&) = delete;

    // Replaces the set by the tables found in the folders of paths, separated
    // by ':' (an empty text closes the set). Files are checked for their
    // size and first bytes here, and mapped on their first probe.
    CTbOpenReport Open(const std::string& paths, TbLoad load = TbLoad::map);
    void Close();

    // The most pieces, kings included, of a WDL table in the set; 0 when empty.
    int Largest() const { return largest_; }
    int Files() const { return files_; }

    // The outcome of d for its side to move, with the captures and en
    // passant the tables leave out resolved by a small search over captures
    // (each capture probes the smaller table). A few hundred nanoseconds on
    // the 3-4-piece tables once the file's pages are in memory: cheap
    // enough for search nodes.
    TbStatus ProbeWdl(const CDiagrama& d, Wdl& wdl) const;

    // The distance to zeroing (DTZ50 with the format's rounding) for the
    // side to move: plies to the next capture, pawn move or mate with best
    // play, positive when it wins, negative when it loses, 0 for a draw;
    // beyond 100 in size for cursed wins and blessed losses. A stored
    // distance may be one more than the true one where the tables halve
    // their values (never where that could change the outcome). Needs the
    // WDL and the DTZ tables; meant for the root (it may search a ply of
    // moves).
    TbStatus ProbeDtz(const CDiagrama& d, int& dtz) const;

    // Every legal move of d with its outcome and distance; for the root.
    TbStatus ProbeMoves(const CDiagrama& d, CTbMoveList& list) const;

    // The endings of n pieces whose WDL table the set has ("KQvKR").
    std::vector<std::string> Endings(int n) const;

    // One line for each table found damaged at its first probe so far.
    std::vector<std::string> Problems() const;

private:
    friend class CTbProber;
    std::vector<std::unique_ptr<CTbEntry>> entries_;
    std::unordered_map<u64, CTbEntry*> byKey_;
    int largest_ = 0, files_ = 0;
    TbLoad load_ = TbLoad::map;
};

// "win", "cursed win", "draw", "blessed loss", "loss".
const char* WdlName(Wdl wdl);
