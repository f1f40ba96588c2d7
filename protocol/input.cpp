#include "protocol/input.h"

#include <poll.h>
#include <unistd.h>

#include <cassert>
#include <cerrno>
#include <cstring>

#include "protocol/output.h"

namespace {

// Bytes come from descriptor 0 through read(2) and this one buffer, never
// through stdio: a poll of the descriptor then tells the truth about what is
// waiting, since no second buffer can hide a line from it.
char chunk[4096];
int chunkPos = 0;
int chunkLen = 0;
bool atEnd = false;

// When set, the bytes come from this block instead (the fuzz target).
const char* memData = nullptr;
size_t memSize = 0;
size_t memPos = 0;

// The line being assembled survives a poll that finds only half of it.
char pending[INPUT_LINE_SIZE];
int pendingLen = 0;
bool pendingAny = false;

// Lines a listening search read but the loop must handle, oldest first, each
// stored NUL-terminated in a ring of bytes. When a line does not fit, it and
// every later one are dropped until the loop has emptied the queue: the
// oldest lines are the ones the driving program waits on, and a later line
// kept after a lost one (a "go" after a lost "position") would mislead.
const int kQueueBytes = 65536;
char queue[kQueueBytes];
int queueHead = 0;
int queueUsed = 0;
bool queueOverflowed = false;

enum RawResult { kGot, kNotYet, kEnd };

// Refills the chunk. False when nothing is waiting (non-blocking) or when
// input has ended (then atEnd is set).
bool Refill(bool block) {
    if (atEnd) return false;
    if (memData) {
        size_t n = memSize - memPos;
        if (n > sizeof chunk) n = sizeof chunk;
        if (n == 0) {
            atEnd = true;
            return false;
        }
        memcpy(chunk, memData + memPos, n);
        memPos += n;
        chunkPos = 0;
        chunkLen = int(n);
        return true;
    }
    for (;;) {
        if (!block) {
            pollfd p = {0, POLLIN, 0};
            int r = poll(&p, 1, 0);
            if (r == 0 || (r < 0 && errno == EINTR)) return false;
            // An error or a hang-up falls through: read() then reports it.
        }
        ssize_t n = read(0, chunk, sizeof chunk);
        if (n > 0) {
            chunkPos = 0;
            chunkLen = int(n);
            return true;
        }
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            // A descriptor left non-blocking by the parent: wait properly.
            if (!block) return false;
            pollfd p = {0, POLLIN, 0};
            poll(&p, 1, -1);
            continue;
        }
        atEnd = true;
        return false;
    }
}

// Completes the pending line: kGot leaves it NUL-terminated in pending (cut
// at the buffer, the rest of the line dropped). A last line without a line
// end still counts as a line.
RawResult NextRawLine(bool block) {
    for (;;) {
        if (chunkPos < chunkLen) {
            const char* start = chunk + chunkPos;
            int avail = chunkLen - chunkPos;
            const char* nl = static_cast<const char*>(memchr(start, '\n', avail));
            int take = nl ? int(nl - start) : avail;
            int room = INPUT_LINE_SIZE - 1 - pendingLen;
            int keep = take < room ? take : room;
            memcpy(pending + pendingLen, start, keep);
            pendingLen += keep;
            pendingAny = true;
            chunkPos += take + (nl ? 1 : 0);
            if (nl) break;
            continue;
        }
        if (!Refill(block)) {
            if (!atEnd) return kNotYet;
            if (!pendingAny) return kEnd;
            break;
        }
    }
    pending[pendingLen] = 0;
    return kGot;
}

void ForgetPending() {
    pendingLen = 0;
    pendingAny = false;
}

void Enqueue(const char* text) {
    int len = int(strlen(text));
    if (queueOverflowed || queueUsed + len + 1 > kQueueBytes) {
        queueOverflowed = true;
        return;
    }
    int at = (queueHead + queueUsed) % kQueueBytes;
    for (int i = 0; i <= len; i++) queue[(at + i) % kQueueBytes] = text[i];
    queueUsed += len + 1;
}

// Moves the oldest queued line into buf, cut to cap - 1 bytes.
void Dequeue(char* buf, int cap) {
    int n = 0;
    for (;;) {
        char c = queue[queueHead];
        queueHead = (queueHead + 1) % kQueueBytes;
        queueUsed--;
        if (!c) break;
        if (n < cap - 1) buf[n++] = c;
    }
    buf[n] = 0;
    if (queueUsed == 0) queueOverflowed = false;
}

bool IsSeparator(char c) { return c == ' ' || c == '\t' || c == '\r'; }

// True when the first word of text is exactly word.
bool FirstWordIs(const char* text, const char* word) {
    while (IsSeparator(*text)) text++;
    size_t n = strlen(word);
    return !strncmp(text, word, n) && (text[n] == 0 || IsSeparator(text[n]));
}

bool IsBlank(const char* text) {
    while (IsSeparator(*text)) text++;
    return *text == 0;
}

int ServiceSearchInput(bool block) {
    for (;;) {
        RawResult r = NextRawLine(block);
        if (r == kNotYet) return kPollNone;
        if (r == kEnd) return kPollEnd;
        // The text stays in pending until the next line is read.
        ForgetPending();
        if (FirstWordIs(pending, "isready")) {
            Print("readyok\n");
        } else if (FirstWordIs(pending, "stop")) {
            return kPollStop;
        } else if (FirstWordIs(pending, "quit")) {
            return kPollQuit;
        } else if (!IsBlank(pending)) {
            // A blank line would do nothing in the loop either.
            Enqueue(pending);
        }
    }
}

}  // namespace

bool ReadLine(char* buf, int cap) {
    assert(cap > 0);
    if (queueUsed > 0) {
        Dequeue(buf, cap);
        return true;
    }
    if (NextRawLine(true) == kEnd) return false;
    int n = pendingLen < cap - 1 ? pendingLen : cap - 1;
    memcpy(buf, pending, n);
    buf[n] = 0;
    ForgetPending();
    return true;
}

int PollSearchInput() { return ServiceSearchInput(false); }

int WaitSearchInput() { return ServiceSearchInput(true); }

void SetInputMemory(const char* data, size_t size) {
    memData = data ? data : "";
    memSize = data ? size : 0;
    memPos = 0;
    chunkPos = chunkLen = 0;
    atEnd = false;
    ForgetPending();
    queueHead = queueUsed = 0;
    queueOverflowed = false;
}
