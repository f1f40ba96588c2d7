// The moves being searched right now, by any thread. In a node, a later move
// that another thread is already busy with waits until the node's other
// moves are done: threads that search the same tree to the same depth then
// spread over its branches instead of running through the same ones in
// step, and each finds the table filled for what it comes back to.
#pragma once
#include "board/move.h"
#include "board/types.h"

class CBusyMoves {
public:
    CBusyMoves();
    // A move named by its squares and promotion in the position of the key.
    static u64 MoveKey(u64 positionKey, u32 move) { return positionKey ^ (u64(move & kNombreJugada) * 0x9E3779B97F4A7C15ull); }
    bool Busy(u64 moveKey) const;
    void Starting(u64 moveKey);
    void Finished(u64 moveKey);

private:
    // A set of this size with four ways per slot holds every move of the
    // nodes that many threads can be in at once; a full slot loses its first
    // mark, which costs only some sharing.
    static const int kSlots = 32768;
    static const int kWays = 4;
    u64 slots_[kSlots][kWays];
};
