// The UCI front end: reads command lines, splits them into words and carries
// out the commands.
#pragma once

const int LINE_SIZE = 32768;
const int TOKEN_SIZE = 1024;
const int OPTION_SIZE = 128;

extern char token[TOKEN_SIZE];
extern char* tokenPos;

// Bounds a harness (the fuzz target) puts on the engine; the engine itself
// runs with the defaults.
extern int quitEndsProcess;   // 1: "quit" ends the process; 0: Loop returns instead
extern int searchDepthCap;    // 0: none; else no "go" searches deeper than this
extern int hashMegabytesCap;  // 0: none; else larger "Hash" values are lowered to it

class CUci {
public:
    int restart;
    int readySeen;
    int idle;
    char line[LINE_SIZE];

    CUci();
    virtual ~CUci();

    void Loop();
    char* GetToken();
    void Position();
    void Go();
    void SetOption();
    void Debug();
};
