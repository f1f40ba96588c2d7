// The principal variation of one search level: the moves from its node on,
// kept as move words. Only the report and the answer turn them into text.
#pragma once
#include "board/types.h"
#include "search/constants.h"

struct CVariation {
    int length = 0;
    u32 moves[kPathSize];

    void Clear() { length = 0; }
    // This level's variation: move, then the child's. Nothing is cut in
    // practice, since no path is longer than kPathSize moves; a variation
    // that would be keeps its first moves.
    void Set(u32 move, const CVariation& child) {
        moves[0] = move;
        int n = child.length < kPathSize - 1 ? child.length : kPathSize - 1;
        for (int i = 0; i < n; i++) moves[i + 1] = child.moves[i];
        length = n + 1;
    }
    u32 First() const { return length > 0 ? moves[0] : 0; }
    // The reply the variation expects, 0 if none.
    u32 Second() const { return length > 1 ? moves[1] : 0; }
};
