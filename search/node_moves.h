// The moves of one node of the node search, in the order it searches them:
// the picker's order, except that with other threads searching beside this
// one, a move another thread is busy with waits until the node's other moves
// are out (see busy.h). One thread never defers anything.
#pragma once
#include "movegen/Sort.h"
#include "search/busy.h"

class CNodeMoves {
public:
    // busy: the threads' busy moves, or null when no other thread searches
    // beside this one (or the node is too shallow to be worth it).
    CNodeMoves(CSort& picker, CBusyMoves* busy, u64 positionKey)
        : picker_(picker), busy_(busy), key_(positionKey) {}

    // The next move, 0 when there are none left. A move is held back only
    // once a legal move of the node has been searched (the first is never
    // spread), never when it takes a king (the node must see that at once),
    // and only while there is room to keep it.
    CJugada Next(bool searchedOne) {
        if (handingOutKept_) return nextKept_ < numKept_ ? CJugada(kept_[nextKept_++]) : CJugada(0u);
        for (;;) {
            CJugada m = picker_.Siguiente();
            if (m.jugada == 0) {
                if (numKept_ == 0) return m;
                handingOutKept_ = true;
                return Next(searchedOne);
            }
            if (busy_ && searchedOne && numKept_ < kMaxKept && m.desglose.captura != rey &&
                busy_->Busy(CBusyMoves::MoveKey(key_, m.jugada))) {
                kept_[numKept_++] = m.jugada;
                continue;
            }
            return m;
        }
    }

    // The move is being searched now, and is no more.
    void Starting(const CJugada& m) {
        if (busy_) busy_->Starting(CBusyMoves::MoveKey(key_, m.jugada));
    }
    void Finished(const CJugada& m) {
        if (busy_) busy_->Finished(CBusyMoves::MoveKey(key_, m.jugada));
    }

private:
    static const int kMaxKept = 64;
    CSort& picker_;
    CBusyMoves* const busy_;
    const u64 key_;
    u32 kept_[kMaxKept];
    int numKept_ = 0;
    int nextKept_ = 0;
    bool handingOutKept_ = false;
};
