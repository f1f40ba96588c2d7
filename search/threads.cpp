#include "search/threads.h"

#include <cassert>
#include <cstdlib>

namespace {
// Every search level keeps a picker and a variation text on the stack, some
// kilobytes a ply, and the sanitizer builds make frames larger still: far
// more room than that, reserved only as it is used.
const size_t kStackBytes = size_t(64) << 20;
}  // namespace

CSearchThreads::CSearchThreads() {}

CSearchThreads::~CSearchThreads() { Truncate(0); }

void* CSearchThreads::Run(void* arg) {
    Worker& w = *static_cast<Worker*>(arg);
    std::unique_lock<std::mutex> guard(w.lock);
    for (;;) {
        w.wake.wait(guard, [&] { return w.quit || w.job; });
        if (w.quit) return nullptr;
        std::function<void(CSearch&)> job = std::move(w.job);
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
        pthread_join(w.thread, nullptr);
        workers_.pop_back();
    }
}

void CSearchThreads::Start(int i, std::function<void(CSearch&)> job) {
    Worker& w = *workers_[i];
    {
        std::lock_guard<std::mutex> guard(w.lock);
        assert(!w.busy);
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
