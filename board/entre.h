// The squares strictly between two squares on a common line.
#pragma once
#include "board/types.h"

struct CTablaEntre {
    u64 v[64][64];
    constexpr const u64* operator[](int a) const { return v[a]; }
};

// entre[a][b]: the squares strictly between a and b when they share a rank,
// a file or a diagonal; empty otherwise and for a = b.
extern const CTablaEntre entre;
