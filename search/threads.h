// The threads a game searches with. Each runs one search object and sleeps
// between searches; thread 0 runs the main search, the others help it.
#pragma once
#include <pthread.h>

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

class CSearch;

// The most threads the "Threads" option allows.
const int kMaxThreads = 256;

class CSearchThreads {
public:
    CSearchThreads();
    // Joins every thread; none may be running a job.
    ~CSearchThreads();
    CSearchThreads(const CSearchThreads&) = delete;
    CSearchThreads& operator=(const CSearchThreads&) = delete;

    // Adds a thread that will run jobs on search (which must outlive it).
    void Add(CSearch* search);
    // Joins and forgets the threads from the n-th on; they must be idle.
    void Truncate(int n);
    int Count() const { return int(workers_.size()); }
    CSearch& Search(int i) { return *workers_[i]->search; }

    // Hands thread i a job and returns at once; the thread must be idle.
    void Start(int i, std::function<void(CSearch&)> job);
    // Blocks until thread i has finished its job.
    void Wait(int i);
    bool Busy(int i);

private:
    struct Worker {
        CSearch* search;
        pthread_t thread;
        std::mutex lock;
        std::condition_variable wake;
        std::function<void(CSearch&)> job;  // set: a job to run
        bool busy = false;
        bool quit = false;
    };
    static void* Run(void* worker);
    std::vector<std::unique_ptr<Worker>> workers_;
};
