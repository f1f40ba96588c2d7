// The one reader of the engine's input, owned by the command loop. While a
// search runs on its threads the loop keeps reading: every line read then
// waits in a queue, in order, and the loop takes out of it the lines the
// search hears (CUci::ServeSearch); the rest come first once it is over.
#pragma once
#include <cstddef>
#include <memory>

// Longest line kept, terminator included; the rest of a longer line is dropped.
const int kInputLineSize = 32768;

// Bytes of waiting lines the queue holds, a line's terminator included: 128
// lines of the longest kind, or 40,000 lines of 100 bytes. While it has no
// room for a line of the longest kind the reader reads no more input (the
// pipe keeps it) until the search is over: no line is lost, but a "stop"
// behind a queue that full is not heard either.
const int kQueueBytes = 4 << 20;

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

    enum class Event { kLine, kWoken, kEnd, kOutputClosed };
    // Blocking, while a search runs: the next line of new input into buf
    // (Event::kLine), or Event::kWoken as soon as wakeFd is readable (the
    // search has answered), or Event::kEnd at the end of input, or
    // Event::kOutputClosed once standard output has nobody reading it (the
    // other end of its pipe has gone: an error or a hang-up on descriptor
    // 1). No line is read while the queue lacks room for one. Queued lines
    // are left for ReadLine. Reading from memory never waits for input.
    Event NextDuringSearch(char* buf, int cap, int wakeFd);
    // Keeps a line for ReadLine, after those already kept. There is room for
    // it: NextDuringSearch reads only while there is room for any line.
    void Defer(const char* text);
    bool HasDeferred() const { return queueUsed_ > 0; }
    bool HasRoom() const { return kQueueBytes - queueUsed_ >= kInputLineSize; }
    // A walk over the kept lines, oldest first: the line that starts at byte
    // *at of the queue (0: the oldest) into buf, cut to cap - 1 bytes, with
    // *at moved on to the next line. False once *at is past the newest.
    bool Kept(int* at, char* buf, int cap) const;
    // Takes the kept line that starts at byte at out of the queue. The later
    // lines move up into its place, in their order, so a walk goes on at at.
    void Remove(int at);

private:
    enum RawResult { kGot, kNotYet, kEnd };
    bool Refill(bool block);
    RawResult NextRawLine(bool block);
    void ForgetPending();
    void TakePending(char* buf, int cap);
    char& QueueByte(int at) { return queue_[(queueHead_ + at) % kQueueBytes]; }
    char QueueByte(int at) const { return queue_[(queueHead_ + at) % kQueueBytes]; }

    // Bytes come from descriptor 0 through read(2) and this one buffer, never
    // through stdio: a poll of the descriptor then tells the truth about what
    // is waiting, since no second buffer can hide a line from it.
    char chunk_[4096];
    int chunkPos_ = 0;
    int chunkLen_ = 0;
    bool atEnd_ = false;
    // Descriptor 1 is watched for a hang-up while a search runs, unless it
    // was never open (then there is nothing to watch).
    bool watchOutput_ = true;

    // When set, the bytes come from this block instead.
    const char* memData_ = nullptr;
    size_t memSize_ = 0;
    size_t memPos_ = 0;

    // The line being assembled survives a poll that finds only half of it.
    char pending_[kInputLineSize];
    int pendingLen_ = 0;
    bool pendingAny_ = false;

    // The waiting lines, oldest first, each stored NUL-terminated in a ring
    // of kQueueBytes allocated once (its pages are taken from the system only
    // as lines fill them).
    std::unique_ptr<char[]> queue_;
    int queueHead_ = 0;
    int queueUsed_ = 0;
};
