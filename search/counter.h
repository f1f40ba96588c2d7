// A count that one thread writes and others read while it runs (the nodes of
// a search, added up over all threads). Relaxed atomic loads and stores make
// the reading free of data races and cost what plain ones do: the one writer
// needs no atomic read-modify-write.
#pragma once
#include <atomic>

#include "board/types.h"

class CCounter {
public:
    CCounter(s64 v = 0) : v_(v) {}
    CCounter(const CCounter&) = delete;
    CCounter& operator=(const CCounter&) = delete;

    operator s64() const { return v_.load(std::memory_order_relaxed); }
    CCounter& operator=(s64 v) {
        v_.store(v, std::memory_order_relaxed);
        return *this;
    }
    // Only the writing thread may add.
    void Add(s64 d) { v_.store(v_.load(std::memory_order_relaxed) + d, std::memory_order_relaxed); }

private:
    std::atomic<s64> v_;
};
