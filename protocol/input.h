// The one reader of standard input, shared by the command loop and by the
// poll of a search that listens while it runs. Lines seen by the poll but
// meant for the loop are queued, in order, so the loop gets them later.
#pragma once

// Blocking: the next line into buf (at most cap - 1 bytes kept, the rest of
// an over-long line dropped), without its line end. False at end of input.
bool ReadLine(char* buf, int cap);

enum PollResult { kPollNone = 0, kPollStop = 1, kPollQuit = 2 };

// Non-blocking, for a listening search: answers "isready" at once, returns
// kPollStop for "stop", kPollQuit for "quit" or end of input, and queues every
// other line for the command loop.
int PollSearchInput();

// Blocking form of the same, for an infinite search that has ended on its own
// and must wait for "stop" or "quit" before it answers.
int WaitSearchInput();
