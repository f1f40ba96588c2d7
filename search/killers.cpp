/*
 * Masks each move before comparing and storing it, so one move seen with two ordering weights
 * fills a single slot.
 */
#include "search/killers.h"

#include <cstring>

CKillers::CKillers() : slot_(0) { Clear(); }

void CKillers::Clear() { memset(moves_, 0, sizeof moves_); }

void CKillers::Store(int ply, int color, u32 move) {
    const u32 m = move & kMascaraJugada;
    u32* slots = moves_[ply][color];
    if (m == slots[0] || m == slots[1]) return;
    slot_++;
    if (slot_ < 0 || slot_ > 1) slot_ = 0;
    slots[slot_] = m;
}
