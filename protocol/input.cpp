#include "protocol/input.h"
#include "protocol/words.h"

#include <poll.h>
#include <unistd.h>

#include <cassert>
#include <cerrno>
#include <cstring>

// Default-initialised, the ring's pages stay untouched until lines fill them.
CInputReader::CInputReader() : queue_(new char[kQueueBytes]) { chunk_[0] = pending_[0] = 0; }

// Refills the chunk. False when nothing is waiting (non-blocking) or when
// input has ended (then atEnd_ is set).
bool CInputReader::Refill(bool block) {
    if (atEnd_) return false;
    if (memData_) {
        size_t n = memSize_ - memPos_;
        if (n > sizeof chunk_) n = sizeof chunk_;
        if (n == 0) {
            atEnd_ = true;
            return false;
        }
        memcpy(chunk_, memData_ + memPos_, n);
        memPos_ += n;
        chunkPos_ = 0;
        chunkLen_ = int(n);
        return true;
    }
    for (;;) {
        if (!block) {
            pollfd p = {0, POLLIN, 0};
            int r = poll(&p, 1, 0);
            if (r == 0 || (r < 0 && errno == EINTR)) return false;
            // An error or a hang-up falls through: read() then reports it.
        }
        ssize_t n = read(0, chunk_, sizeof chunk_);
        if (n > 0) {
            chunkPos_ = 0;
            chunkLen_ = int(n);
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
        atEnd_ = true;
        return false;
    }
}

// Completes the pending line: kGot leaves it NUL-terminated in pending_ (cut
// at the buffer, the rest of the line dropped). A last line without a line
// end still counts as a line.
CInputReader::RawResult CInputReader::NextRawLine(bool block) {
    for (;;) {
        if (chunkPos_ < chunkLen_) {
            const char* start = chunk_ + chunkPos_;
            int avail = chunkLen_ - chunkPos_;
            const char* nl = static_cast<const char*>(memchr(start, '\n', avail));
            int take = nl ? int(nl - start) : avail;
            int room = kInputLineSize - 1 - pendingLen_;
            int keep = take < room ? take : room;
            for (int i = 0; i < keep; i++) pending_[pendingLen_ + i] = LineByte(start[i]);
            pendingLen_ += keep;
            pendingAny_ = true;
            chunkPos_ += take + (nl ? 1 : 0);
            if (nl) break;
            continue;
        }
        if (!Refill(block)) {
            if (!atEnd_) return kNotYet;
            if (!pendingAny_) return kEnd;
            break;
        }
    }
    pending_[pendingLen_] = 0;
    return kGot;
}

void CInputReader::ForgetPending() {
    pendingLen_ = 0;
    pendingAny_ = false;
}

void CInputReader::Defer(const char* text) {
    const int len = int(strlen(text));
    assert(len < kInputLineSize && queueUsed_ + len + 1 <= kQueueBytes);
    for (int i = 0; i <= len; i++) QueueByte(queueUsed_ + i) = text[i];
    queueUsed_ += len + 1;
}

bool CInputReader::Kept(int* at, char* buf, int cap) const {
    assert(cap > 0 && *at >= 0);
    if (*at >= queueUsed_) return false;
    int n = 0;
    for (; QueueByte(*at); ++*at)
        if (n < cap - 1) buf[n++] = QueueByte(*at);
    buf[n] = 0;
    ++*at;
    return true;
}

void CInputReader::Remove(int at) {
    int end = at;
    while (QueueByte(end)) end++;
    const int size = end + 1 - at;
    assert(at >= 0 && end < queueUsed_);
    if (at == 0) {
        queueHead_ = (queueHead_ + size) % kQueueBytes;
    } else {
        for (int i = end + 1; i < queueUsed_; i++) QueueByte(i - size) = QueueByte(i);
    }
    queueUsed_ -= size;
}

void CInputReader::TakePending(char* buf, int cap) {
    int n = pendingLen_ < cap - 1 ? pendingLen_ : cap - 1;
    memcpy(buf, pending_, n);
    buf[n] = 0;
    ForgetPending();
}

CInputReader::Event CInputReader::NextDuringSearch(char* buf, int cap, int wakeFd) {
    assert(cap > 0);
    for (;;) {
        const bool room = HasRoom();
        if (room) {
            const RawResult r = NextRawLine(false);
            if (r == kGot) {
                TakePending(buf, cap);
                return Event::kLine;
            }
            if (r == kEnd) return Event::kEnd;
        }
        // Half a line, nothing yet or no room: wait for more input (when it
        // could be kept), for the answer, or for the reader of the output to
        // go. A pipe reports its reader's end, a terminal its hang-up, even
        // to a poll that asks for no event.
        pollfd fds[3] = {{room && !memData_ ? 0 : -1, POLLIN, 0},
                         {wakeFd, POLLIN, 0},
                         {watchOutput_ ? 1 : -1, 0, 0}};
        if (poll(fds, 3, -1) < 0) continue;
        if (fds[1].revents) return Event::kWoken;
        if (fds[2].revents & POLLNVAL)
            watchOutput_ = false;
        else if (fds[2].revents & (POLLERR | POLLHUP))
            return Event::kOutputClosed;
    }
}

bool CInputReader::ReadLine(char* buf, int cap) {
    assert(cap > 0);
    if (queueUsed_ > 0) {
        int at = 0;
        Kept(&at, buf, cap);
        Remove(0);
        return true;
    }
    if (NextRawLine(true) == kEnd) return false;
    TakePending(buf, cap);
    return true;
}

void CInputReader::SetMemory(const char* data, size_t size) {
    memData_ = data ? data : "";
    memSize_ = data ? size : 0;
    memPos_ = 0;
    chunkPos_ = chunkLen_ = 0;
    atEnd_ = false;
    ForgetPending();
    queueHead_ = queueUsed_ = 0;
}
