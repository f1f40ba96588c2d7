#include "protocol/input.h"
#include "protocol/words.h"

#include <poll.h>
#include <unistd.h>

#include <cassert>
#include <cerrno>
#include <cstring>

CInputReader::CInputReader() { chunk_[0] = pending_[0] = queue_[0] = 0; }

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
    int len = int(strlen(text));
    if (queueOverflowed_ || queueUsed_ + len + 1 > kQueueBytes) {
        queueOverflowed_ = true;
        return;
    }
    int at = (queueHead_ + queueUsed_) % kQueueBytes;
    for (int i = 0; i <= len; i++) queue_[(at + i) % kQueueBytes] = text[i];
    queueUsed_ += len + 1;
}

// The oldest kept line into buf, cut to cap - 1 bytes; it stays kept.
void CInputReader::PeekDeferred(char* buf, int cap) const {
    assert(queueUsed_ > 0 && cap > 0);
    int n = 0;
    for (int at = queueHead_; queue_[at]; at = (at + 1) % kQueueBytes)
        if (n < cap - 1) buf[n++] = queue_[at];
    buf[n] = 0;
}

bool CInputReader::DeferredHas(const char* word) const {
    // The start of each kept line, past its leading separators, is enough
    // to tell its first word.
    const int kHead = 64;
    char head[kHead];
    int at = queueHead_;
    for (int left = queueUsed_; left > 0;) {
        int n = 0;
        for (; queue_[at]; at = (at + 1) % kQueueBytes, left--)
            if (n < kHead - 1 && (n > 0 || !IsSeparator(queue_[at]))) head[n++] = queue_[at];
        head[n] = 0;
        at = (at + 1) % kQueueBytes;
        left--;
        if (FirstWordIs(head, word)) return true;
    }
    return false;
}

void CInputReader::DropDeferred() {
    assert(queueUsed_ > 0);
    for (;;) {
        const char c = queue_[queueHead_];
        queueHead_ = (queueHead_ + 1) % kQueueBytes;
        queueUsed_--;
        if (!c) break;
    }
    if (queueUsed_ == 0) queueOverflowed_ = false;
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
        const RawResult r = NextRawLine(false);
        if (r == kGot) {
            TakePending(buf, cap);
            return Event::kLine;
        }
        if (r == kEnd) return Event::kEnd;
        // Half a line or nothing yet: wait for more input or for the answer.
        pollfd fds[2] = {{0, POLLIN, 0}, {wakeFd, POLLIN, 0}};
        if (poll(fds, 2, -1) < 0) continue;
        if (fds[1].revents) return Event::kWoken;
    }
}

bool CInputReader::ReadLine(char* buf, int cap) {
    assert(cap > 0);
    if (queueUsed_ > 0) {
        PeekDeferred(buf, cap);
        DropDeferred();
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
    queueOverflowed_ = false;
}
