// The text diagram of a board, for debugging: white pieces as <P>, black as
// -P-, dark empty squares as a dot, ranks numbered down the left and files
// lettered below.
#pragma once
#include <cstdio>

#include "board/Diagrama.h"

void DrawBoard(const CDiagrama& d, FILE* f);
// To standard output, flushed at once.
void DrawBoardOnScreen(const CDiagrama& d);
// Appended to the log file; nothing when the file cannot be opened.
void DrawBoardToLog(const CDiagrama& d);
