#include <ctime>

#include "search/Ajedrez.h"

// Wall-clock time from a monotonic source: a GUI or match runner keeps a
// wall clock, and on a busy machine a process gets less processor time than
// wall time, so a budget in processor time overruns the real clock. A
// monotonic clock never jumps when the system time is set.
s64 ClockMs() {
    timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return s64(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000;
}
