/*
 * Runs jobs on a pool of sleeping threads and picks one result by vote. A worker's job, busy and
 * quit change under its lock, and its one condition variable serves both directions: Start and
 * Truncate wake the thread, the thread wakes Wait.
 */
#include "search/threads.h"

#include <cassert>
#include <cstdlib>

#include "search/constants.h"

namespace {
// Every search level keeps a picker and a variation of moves on the stack, some
// kilobytes a ply, and the sanitizer builds make frames larger still: far
// more room than that, reserved only as it is used.
const size_t kStackBytes = size_t(64) << 20;
}  // namespace

// With F for kVoteFloor, every depth 10, and scores of 30 for move A and 10 and 20 for move B, A
// gets 200 + 10F and B 100 + 20F, so B wins once F exceeds 10.
int VoteResult(const CThreadResult* r, int n) {
    int worst = r[0].score;
    for (int i = 1; i < n; i++)
        if (r[i].score < worst) worst = r[i].score;
    auto votes = [&](u32 move) {
        s64 v = 0;
        for (int i = 0; i < n; i++)
            if (r[i].move == move) v += s64(r[i].score - worst + kVoteFloor) * r[i].depth;
        return v;
    };
    int best = 0;
    s64 bestVotes = votes(r[0].move);
    for (int i = 1; i < n; i++) {
        // This move's votes are already in bestVotes, so only a greater depth changes the index.
        if (r[i].move == r[best].move) {
            if (r[i].depth > r[best].depth) best = i;
            continue;
        }
        const s64 v = votes(r[i].move);
        if (v > bestVotes) {
            best = i;
            bestVotes = v;
        }
    }
    return best;
}

CSearchThreads::CSearchThreads() {}

CSearchThreads::~CSearchThreads() { Truncate(0); }

void* CSearchThreads::Run(void* arg) {
    Worker& w = *static_cast<Worker*>(arg);
    std::unique_lock<std::mutex> guard(w.lock);
    for (;;) {
        w.wake.wait(guard, [&] { return w.quit || w.job; });
        if (w.quit) return nullptr;
        std::function<void(CSearch&)> job = std::move(w.job);
        // A moved-from function may still test as set, and the finished job could then run again.
        w.job = nullptr;
        guard.unlock();
        job(*w.search);
        guard.lock();
        w.busy = false;
        w.wake.notify_all();
    }
}

void CSearchThreads::Add(CSearch* search) {
    std::unique_ptr<Worker> w(new Worker);
    w->search = search;
    pthread_attr_t attr;
    pthread_attr_init(&attr);
    pthread_attr_setstacksize(&attr, kStackBytes);
    const int failed = pthread_create(&w->thread, &attr, &Run, w.get());
    pthread_attr_destroy(&attr);
    // A search cannot run without its thread.
    if (failed) abort();
    workers_.push_back(std::move(w));
}

void CSearchThreads::Truncate(int n) {
    while (int(workers_.size()) > n) {
        Worker& w = *workers_.back();
        {
            std::lock_guard<std::mutex> guard(w.lock);
            assert(!w.busy);
            w.quit = true;
        }
        w.wake.notify_all();
        // The thread uses its Worker until it returns, so the join comes before pop_back frees it.
        pthread_join(w.thread, nullptr);
        workers_.pop_back();
    }
}

void CSearchThreads::Start(int i, std::function<void(CSearch&)> job) {
    Worker& w = *workers_[i];
    {
        std::lock_guard<std::mutex> guard(w.lock);
        assert(!w.busy);
        // Set by the caller, not the thread, so that a Wait right after Start cannot return before
        // the job has run.
        w.busy = true;
        w.job = std::move(job);
    }
    w.wake.notify_all();
}

void CSearchThreads::Wait(int i) {
    Worker& w = *workers_[i];
    std::unique_lock<std::mutex> guard(w.lock);
    w.wake.wait(guard, [&] { return !w.busy; });
}

bool CSearchThreads::Busy(int i) {
    Worker& w = *workers_[i];
    std::lock_guard<std::mutex> guard(w.lock);
    return w.busy;
}
