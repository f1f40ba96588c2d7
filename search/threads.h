// The threads a run of a search uses. Each runs one search object and sleeps
// between searches; thread 0 runs the main search, the others help it.
#pragma once
#include <pthread.h>

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "board/types.h"

class CSearch;

// One thread's result as the vote sees it: the depth of its last complete
// iteration, the score of its answer and the answer's move, named by its
// squares and promotion (kNombreJugada).
struct CThreadResult {
    int depth;
    int score;
    u32 move;
};
// The result the threads agree on (an index into results, n >= 1; the main
// search's result, when it has one of the depth wanted, comes first). Each
// thread votes for its move with its depth times its score's margin over
// the worst score: the move with the most votes wins, and its deepest
// thread answers, the earliest of equally deep ones. A deeper search and a
// better score both count; a lone thread that went one ply deeper on a
// worse move does not outvote the rest.
int VoteResult(const CThreadResult* results, int n);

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
