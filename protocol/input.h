// The one reader of standard input, shared by the command loop and by the
// poll of a search that listens while it runs. Lines seen by the poll but
// meant for the loop are queued, in order, so the loop gets them later.
#pragma once
#include <cstddef>

// Longest line kept, terminator included; the rest of a longer line is dropped.
const int INPUT_LINE_SIZE = 32768;

// Blocking: the next line into buf (at most cap - 1 bytes kept, the rest of
// an over-long line dropped), without its line end. Lines queued by a poll
// come first. False at end of input.
bool ReadLine(char* buf, int cap);

enum PollResult { kPollNone = 0, kPollStop = 1, kPollQuit = 2, kPollEnd = 3 };

// Non-blocking, for a listening search: answers "isready" at once, returns
// kPollStop for "stop", kPollQuit for "quit", kPollEnd at the end of input,
// and queues every other line for the command loop. A line is judged by its
// first word.
int PollSearchInput();

// Blocking form of the same, for an infinite search that has ended on its own
// and must wait for "stop" or "quit" (or the end of input) before it answers.
int WaitSearchInput();

// Reads from a memory block instead of standard input, from its start, with
// the queue and any half-read line forgotten (the fuzz target feeds the loop
// this way). The block must outlive the reading.
void SetInputMemory(const char* data, size_t size);
