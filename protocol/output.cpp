#include "protocol/output.h"

#include <unistd.h>

#include <cstdarg>
#include <cstdio>
#include <mutex>

int logOn = 0;
const char* const kLogFile = "varnak.log";

// Opens, appends and closes for every piece of text, so nothing is lost if
// the process ends; a file that cannot be opened loses only that text.
static void AppendLog(const char* format, va_list args) {
    FILE* f = fopen(kLogFile, "a+");
    if (!f) return;
    vfprintf(f, format, args);
    fclose(f);
}

// The command loop and the main search print from two threads: a line is
// written and flushed whole under the lock, so lines never interleave.
static std::mutex printLock;

// A write that fails means nobody reads the engine any more (the GUI has
// gone, its pipe is closed): the engine ends at once, from whichever thread
// printed, rather than search on for no one. No destructor runs, since the
// other threads may be in the middle of a search, and nothing is left to
// flush. (Where the broken pipe's signal is not ignored, it ends the process
// at the same write.)
static void EndIfUnread() {
    if (ferror(stdout)) _exit(kOutputLostStatus);
}

void Print(const char* format, ...) {
    std::lock_guard<std::mutex> guard(printLock);
    va_list args;
    va_start(args, format);
    if (logOn) {
        va_list copy;
        va_copy(copy, args);
        vfprintf(stdout, format, args);
        fflush(stdout);
        AppendLog(format, copy);
        va_end(copy);
    } else {
        vfprintf(stdout, format, args);
        fflush(stdout);
    }
    va_end(args);
    EndIfUnread();
}

void Log(const char* format, ...) {
    if (!logOn) return;
    std::lock_guard<std::mutex> guard(printLock);
    va_list args;
    va_start(args, format);
    AppendLog(format, args);
    va_end(args);
}
