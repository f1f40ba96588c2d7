// The game: its position and the record of its keys, the transposition
// table, the options and limits that searches share, and the search that
// answers "go". main makes one and hands it to the UCI loop and the tools.
#pragma once
#include "board/Diagrama.h"
#include "board/types.h"
#include "search/hash.h"
#include "search/limits.h"
#include "search/listener.h"
#include "search/record.h"
#include "search/search.h"

// Monotonic wall-clock time in milliseconds.
s64 ClockMs();

// Milliseconds kept back from every time budget for what a move costs
// outside the search ("Move Overhead").
const int kDefaultMoveOverhead = 10;
const int kMaxMoveOverhead = 5000;

class CPartida {
public:
    CDiagrama gameBoard;
    CGameRecord record;
    CHashTable hash;
    CLimits limits;
    int moveOverhead;   // the "Move Overhead" option
    int readyFlag;      // 1 once a position has been set; 0 while a search runs
    int quitRequested;  // "quit" (or the end of input) arrived during a search
    // Told of reports and the answer, asked about the input; none: silent.
    CSearchListener* listener;
    CSearch search;

    CPartida();
    CPartida(const CPartida&) = delete;
    CPartida& operator=(const CPartida&) = delete;

    void Stop() { search.stop = 1; }
    void NewGame();
    // 1 when taken; a refused FEN leaves the game position and its key record as they were.
    int SetPosition(const char* text);
    // 0 when the word named a move and it was played, -1 otherwise; either
    // way the record grows by one key.
    int PlayMoveText(const char* text);
    // The table and the killers, which only mean something with it.
    void ClearHash();
    void ResizeHash(int megabytes);

    // One search of the game position within the limits, ending with the
    // answer to the listener. Nothing happens before a position is set.
    void Think();
};
