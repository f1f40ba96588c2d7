// Output routines: every line is written whole and flushed at once, so a
// driving program sees it the moment it is complete.
#pragma once

extern int logOn;

// The debugging mirror of all output; only written while logOn is set.
extern const char* const kLogFile;

// The exit status of an engine whose output could not be written.
const int kOutputLostStatus = 1;

// Ends the process when the text cannot be written (see output.cpp).
void Print(const char* format, ...) __attribute__((format(printf, 1, 2)));
void Log(const char* format, ...) __attribute__((format(printf, 1, 2)));
