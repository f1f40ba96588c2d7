// The search path: the keys, moves and saved castling and en-passant state of
// the positions between the root and the node being searched; the node count
// with its poll of the limits; the repetition test.
#include <cstring>

#include "protocol/input.h"
#include "search/Ajedrez.h"

namespace {
// Input is polled far less often than the clock: a poll is a system call.
const s64 kListenInterval = 4096;

// A key's bit in the game filter, from a multiplicative hash of all its bits.
inline u32 FilterBit(u64 key) { return u32((key * 0x9E3779B97F4A7C15ull) >> 52); }
}  // namespace

// Called once more than 300 nodes have passed since the last reading. A
// limit that is reached, or a word from the input that ends the search, sets
// stop; otherwise the count restarts from here.
void CPartida::PollLimits() {
    if (timeLimit != 0 && ClockMs() - startTime > timeLimit) {
        stop = 1;
        return;
    }
    if (nodeLimit > 0 && nodes >= nodeLimit) {
        stop = 1;
        return;
    }
    if (listening && nodes - nodesAtListen >= kListenInterval) {
        nodesAtListen = nodes;
        const int heard = PollSearchInput();
        if (heard == kPollEnd && selfLimited) {
            // No more commands will come, but this search has a limit of its
            // own: it runs to it, as a piped "go depth 12" expects.
            listening = 0;
        } else if (heard != kPollNone) {
            if (heard != kPollStop) quitRequested = 1;
            stop = 1;
            return;
        }
    }
    nodesAtCheck = nodes;
}

void CPartida::Push(u64 key) {
    pathKeys[ply] = key;
    ply++;
    if (seldepth < ply) seldepth = ply;
    pathState[ply] = 64 * searchBoard.enroques + searchBoard.en_pasant;
}

void CPartida::Pop() {
    ply--;
    if (ply < 0) ply = 0;
}

void CPartida::MakeMove(int move) {
    searchBoard.Mueve(move);
    pathMoves[ply] = move;
}

// DesMueve cannot give back castling rights and the en-passant square; the
// path saved them when the position was pushed.
void CPartida::UnmakeMove() {
    searchBoard.DesMueve(pathMoves[ply]);
    searchBoard.enroques = pathState[ply] / 64;
    searchBoard.en_pasant = pathState[ply] % 64;
}

// Every node asks, and a long game has hundreds of keys: the filter lets
// nearly every lookup skip the scan of the record.
void CPartida::IndexGameKeys() {
    memset(gameFilter, 0, sizeof gameFilter);
    for (int i = 0; i < gameKeyCount; i++) {
        const u32 bit = FilterBit(gameKeys[i]);
        gameFilter[bit >> 6] |= u64(1) << (bit & 63);
    }
    gameFilterOn = 1;
}

int CPartida::RepetitionCount(u64 key) const {
    int c = 0;
    for (int i = 0; i < ply; i++)
        if (pathKeys[i] == key) c++;
    if (c > 0) return c;
    if (gameFilterOn) {
        const u32 bit = FilterBit(key);
        if (!((gameFilter[bit >> 6] >> (bit & 63)) & 1)) return 0;
    }
    for (int i = 0; i < gameKeyCount; i++)
        if (gameKeys[i] == key) return 1;
    return 0;
}
