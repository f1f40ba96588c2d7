// The UCI front end: reads command lines, splits them into words and carries
// out the commands on the game it was given.
#pragma once
#include <string>
#include <vector>

#include "protocol/input.h"
#include "protocol/report.h"

class CPartida;

// The "option" lines of the answer to "uci", one for every option "setoption" takes.
void PrintOptionLines();

const int kLineSize = 32768;
const int kTokenSize = 1024;
const int kOptionSize = 128;

// Bounds a harness (the fuzz target) puts on the engine; the engine itself
// runs with the defaults.
struct CHarnessBounds {
    bool quitEndsProcess = true;  // false: "quit" makes Loop return instead
    int searchDepthCap = 0;       // 0: none; else no "go" searches deeper than this
    int hashMegabytesCap = 0;     // 0: none; else larger "Hash" values are lowered to it
};

class CUci {
public:
    int restart;    // 1: the next GetToken starts at the beginning of the line
    int readySeen;  // the first "isready" has been answered
    int idle;       // 0 only while "ucinewgame" resets the game
    char line[kLineSize];
    char token[kTokenSize];
    char* tokenPos;  // where the next GetToken goes on; null before the first line
    CHarnessBounds bounds;
    CInputReader input;

    explicit CUci(CPartida& partida);
    virtual ~CUci();
    CUci(const CUci&) = delete;
    CUci& operator=(const CUci&) = delete;

    // Runs until the end of input (returns) or "quit" (ends the process,
    // unless the harness bounds say otherwise). A search runs on threads of
    // its own while the loop goes on reading; commands are answered in the
    // order they came (see ServeSearch).
    void Loop();
    // The next word of the line, or null when the line is used up. Every
    // separator after the first of a run yields an empty word.
    char* GetToken();
    void Position();
    // "go": the limits from the rest of the line (ParseGo), then the search.
    void Go();
    void SetOption();
    // "SyzygyPath": the tables of these folders in place of the set before.
    void SetTablePath(const std::string& paths);
    // After a search: a line for each table found damaged at its first
    // probe since the set was opened, once.
    void TellTableProblems();
    void Debug();

private:
    // While a search runs: one line of input or the search's end. False
    // when the loop must end.
    bool ServeSearch();
    // The next waiting line the running search hears, taken out of the
    // queue into line; false when none waits (yet).
    bool TakeHeardLine();
    // Carries out the line in line that a search hears: "stop", "isready",
    // "quit", "ponderhit", the first three answered in full before it
    // returns. False when the loop must end.
    bool ActDuringSearch();
    // Waits for the search's answer, which has been given or soon will be.
    void FinishSearch();
    // The words of line, from the start.
    void Dispatch();

    CPartida& partida_;
    int wake_[2];  // the pipe the answer wakes the loop through
    CUciListener listener_;
    bool searching_;
    std::vector<std::string> tableProblemsTold_;
    bool ended_;  // "quit" was carried out, or the input ended
    // How far the running search has walked the queue: the byte of the next
    // line to look at, whether a line stays waiting ahead of it, and whether
    // a waiting "go" has ended the walk.
    struct CWalk {
        int at = 0;
        bool ahead = false;
        bool blocked = false;
    } walk_;
};
