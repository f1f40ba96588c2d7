// The one reader of the engine's input, owned by the command loop. While a
// search runs on its threads the loop keeps reading: lines it must carry out
// after the search are put back in a queue, in order, and come first later.
#pragma once
#include <cstddef>

// Longest line kept, terminator included; the rest of a longer line is dropped.
const int kInputLineSize = 32768;

class CInputReader {
public:
    // Reads standard input (descriptor 0).
    CInputReader();
    CInputReader(const CInputReader&) = delete;
    CInputReader& operator=(const CInputReader&) = delete;

    // Reads from a memory block instead, from its start, with the queue and
    // any half-read line forgotten (the fuzz target feeds the loop this way).
    // The block must outlive the reading.
    void SetMemory(const char* data, size_t size);

    // Blocking: the next line into buf (at most cap - 1 bytes kept, the rest
    // of an over-long line dropped), without its line end. Queued lines come
    // first. False at end of input.
    bool ReadLine(char* buf, int cap);

    enum class Event { kLine, kWoken, kEnd };
    // Blocking, while a search runs: the next line of new input into buf
    // (Event::kLine), or Event::kWoken as soon as wakeFd is readable (the search
    // has answered), or Event::kEnd at the end of input. Queued lines are left
    // for ReadLine. Reading from memory never waits.
    Event NextDuringSearch(char* buf, int cap, int wakeFd);
    // Keeps a line for ReadLine, after those already kept.
    void Defer(const char* text);
    bool HasDeferred() const { return queueUsed_ > 0; }
    // The oldest kept line, cut to cap - 1 bytes, still kept; and its removal.
    void PeekDeferred(char* buf, int cap) const;
    void DropDeferred();
    // Some kept line has this first word.
    bool DeferredHas(const char* word) const;

private:
    enum RawResult { kGot, kNotYet, kEnd };
    bool Refill(bool block);
    RawResult NextRawLine(bool block);
    void ForgetPending();
    void TakePending(char* buf, int cap);

    // Bytes come from descriptor 0 through read(2) and this one buffer, never
    // through stdio: a poll of the descriptor then tells the truth about what
    // is waiting, since no second buffer can hide a line from it.
    char chunk_[4096];
    int chunkPos_ = 0;
    int chunkLen_ = 0;
    bool atEnd_ = false;

    // When set, the bytes come from this block instead.
    const char* memData_ = nullptr;
    size_t memSize_ = 0;
    size_t memPos_ = 0;

    // The line being assembled survives a poll that finds only half of it.
    char pending_[kInputLineSize];
    int pendingLen_ = 0;
    bool pendingAny_ = false;

    // Lines read during a search but carried out after it, oldest first,
    // each stored NUL-terminated in a ring of bytes. When a line does not
    // fit, it and every later one are dropped until the loop has emptied the
    // queue: the oldest lines are the ones the driving program waits on, and
    // a later line kept after a lost one (a "go" after a lost "position")
    // would mislead.
    static const int kQueueBytes = 65536;
    char queue_[kQueueBytes];
    int queueHead_ = 0;
    int queueUsed_ = 0;
    bool queueOverflowed_ = false;
};
