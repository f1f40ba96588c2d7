// The keys of the game's positions so far, which the repetition test reads.
#pragma once
#include "board/types.h"

const int kGameKeys = 1024;

class CGameRecord {
public:
    CGameRecord();
    // The record of a game that starts at the position with this key.
    void Restart(u64 key);
    // The key of the position after one more move word. Once the record is
    // full the oldest key goes: a repetition can only come from the most
    // recent positions.
    void Add(u64 key);
    // True when key is one of the positions before the current one.
    bool Before(u64 key) const;
    // A bit filter over the keys, which spares nearly every lookup the scan
    // of the record; valid until Unindex, while the record does not change
    // (during a search).
    void Index();
    void Unindex() { indexed_ = false; }

    u64 keys[kGameKeys];  // keys[count] is the current position's
    int count;

private:
    u64 filter_[64];
    bool indexed_;
};
