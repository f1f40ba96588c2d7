#include <ctime>

#include "search/Ajedrez.h"

// Processor time, not wall-clock time: a budget means the same amount of
// thinking however busy the machine is. The 64-bit reading never wraps.
s64 ClockMs() {
    timespec ts;
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    s64 micro = s64(ts.tv_sec) * 1000000 + ts.tv_nsec / 1000;
    return s64(double(micro) * 0.001);
}
