// The root's moves as the endgame tables rank them: when the root is in the
// tables, only the moves that keep its best outcome are searched, so that a
// won ending is won within the fifty-move rule and a drawn one never lost.
#pragma once
#include "board/Diagrama.h"
#include "board/types.h"
#include "syzygy/tablebase.h"

struct CTbRoot {
    bool active = false;  // the root is in the tables: only moves[] are searched
    // What the reports show for those moves while the search finds no mate:
    // the table score of their outcome, one ply from the root.
    int score = 0;
    int probes = 0;  // the moves looked up, counted as table hits
    int n = 0;
    u32 moves[kMaxJugadas];  // the kept moves' names (squares and promotion)

    bool Keeps(u32 move) const;
};

// A root move's rank, higher for the better move, from the distance (DTZ)
// of the position it reaches and the root's halfmove clock, the fifty-move
// rule kept. Wins that zero within the rule (the distance plus the clock
// under 100, or a move that zeroes or mates itself) all rank alike, at the top;
// a win that needs more plies than the rule leaves is only a draw, ranked
// above the real draws and by its distance; losses rank alike, at the
// bottom, unless the rule is near enough to matter, and then the longer
// the better, the ones the rule saves (blessed) above the rest.
int TbRank(const CTbMove& m, int clock);

// The outcome a rank stands for, as the tables name it: win, cursedWin
// (a draw by the rule), draw, blessedLoss, loss.
Wdl TbRankOutcome(int rank);

// Ranks the legal moves of root (only those among listed[0..nListed), when
// nListed > 0: "searchmoves") and keeps the best ones. By distance with the
// clock when every move's DTZ is known and rule50 is on; by outcome alone
// otherwise, where rule50 off counts the rule's draws as wins and losses.
// Inactive when root is not in the tables: castling rights, more pieces than
// pieceLimit or the largest table, a table missing or damaged.
CTbRoot RankRootMoves(const CTablebase& tables, const CDiagrama& root, int clock, bool rule50, int pieceLimit,
                      const u32* listed, int nListed);
