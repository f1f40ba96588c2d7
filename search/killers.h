// Killer moves: per ply and side to move, the last two quiet moves that cut
// off there, tried early in sibling nodes where they often cut off again.
#pragma once
#include "board/move.h"
#include "search/constants.h"

class CKillers {
public:
    CKillers();
    // Empties the table; the slot counter keeps its value.
    void Clear();
    // Stored without the ordering weight; a move already held is not stored
    // twice. The slot written alternates, with one counter for all plies and
    // sides, so consecutive stores anywhere alternate too.
    void Store(int ply, int color, u32 move);
    u32 Get(int ply, int color, int slot) const { return moves_[ply][color][slot]; }

private:
    u32 moves_[kKillerPlies][2][2];
    int slot_;
};
