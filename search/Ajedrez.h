// The game-and-search object: the game position, the search's working copy,
// the transposition table, the limits, the counters and the search path.
#pragma once
#include "board/Diagrama.h"
#include "board/types.h"
#include "search/hash.h"

const int GAME_KEYS = 1024;
// Keys of the game's positions; gameKeys[gameKeyCount] is the current one.
extern u64 gameKeys[GAME_KEYS];
extern int gameKeyCount;

// Monotonic wall-clock time in milliseconds.
s64 ClockMs();

// Milliseconds kept back from every time budget for what a move costs
// outside the search ("Move Overhead").
const int kDefaultMoveOverhead = 10;
const int kMaxMoveOverhead = 5000;

class CPartida {
public:
    s64 nodes;
    s64 nodesAtCheck;
    int iterationDepth;
    int seldepth;
    s64 startTime;
    int stop;
    int maxDepth;
    int timeLeft;
    int increment;
    int timeLimit;  // ms; 0 = none
    int ply;
    u64 pathKeys[70];
    int pathMoves[70];
    int pathState[70];
    CDiagrama searchBoard;
    CHashTable hash;
    CDiagrama gameBoard;
    char bestMoveText[216];
    int readyFlag;

    // Beyond the classic limits: a node budget ("go nodes"; 0 = none), and a
    // search without time or depth limit listens to its input while it runs.
    s64 nodeLimit;
    int listening;      // poll input during the search
    int selfLimited;    // a time, depth or node limit ends this search without a "stop"
    int infinite;       // "go infinite": bestmove waits for stop or quit
    int quitRequested;  // "quit" (or end of input) arrived during a search
    int quiet;          // no info lines and no bestmove (bench)
    int moveOverhead;   // the "Move Overhead" option: ms kept back from every budget
    int polling;        // some limit or the input is watched during this search
    s64 nodesAtListen;  // value of nodes when the input was last polled
    // One bit per hashed game key, valid while gameFilterOn: the game record
    // stays fixed during a search.
    u64 gameFilter[64];
    int gameFilterOn;

    CPartida();

    void Stop() { stop = 1; }
    void NewGame();
    // 1 when taken; a refused FEN leaves the game position and its key record as they were.
    int SetPosition(const char* text);
    int PlayMoveText(const char* text);

    void Think();
    void Iterate();
    void Report(int score, const char* pv);
    int PVS(int depth, int alpha, int beta, char* pv, int nullOk);
    int Quiesce(int alpha, int beta);

    // Counts a node; past 300 nodes since the last look, the limits and the
    // input are looked at (stop is set when one of them ends the search).
    void CheckTime() {
        nodes++;
        if (polling && nodes - nodesAtCheck > 300) PollLimits();
    }
    void Push(u64 key);
    void Pop();
    void MakeMove(int move);
    void UnmakeMove();
    int RepetitionCount(u64 key) const;
    // Builds gameFilter from gameKeys[0 .. gameKeyCount - 1] and switches it on.
    void IndexGameKeys();
    // bestMoveText := the first legal move of gameBoard's GeneraJugadas list, "0000" if none.
    void FirstLegalMove();

private:
    void PollLimits();
};

// Size of the principal variation text of one search level, terminator included.
const int PV_SIZE = 1024;

extern CPartida partida;
