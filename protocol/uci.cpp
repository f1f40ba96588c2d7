#include <cstdlib>
#include <cstring>

#include "protocol/Uci.h"
#include "protocol/input.h"
#include "protocol/output.h"
#include "search/Ajedrez.h"

static_assert(LINE_SIZE == INPUT_LINE_SIZE, "the reader and the loop agree on the line size");

static const int kRevision = 180;

CUci::CUci(CPartida& partida)
    : restart(0), readySeen(0), idle(1), tokenPos(nullptr), partida_(partida), listener_(input) {
    line[0] = 0;
    token[0] = 0;
    partida_.listener = &listener_;
}

CUci::~CUci() {
    if (partida_.listener == &listener_) partida_.listener = nullptr;
}

// Only "on" and "off" are answered; no mode changes either way.
void CUci::Debug() {
    const char* word = GetToken();
    if (!word) return;
    if (!strcmp(word, "on"))
        Print("info string debug mode on\n");
    else if (!strcmp(word, "off"))
        Print("info string debug mode off\n");
}

// Commands are compared exactly, letter case included, in the protocol's
// order; every command but "debug" and "quit" lets the rest of its line be
// dispatched too, so "uci isready" gets both answers.
void CUci::Loop() {
    for (;;) {
        memset(line, 0, sizeof line);
        if (!input.ReadLine(line, sizeof line)) return;
        Log("%s\n", line);
        restart = 1;
        while (const char* word = GetToken()) {
            if (!*word) continue;
            if (!strcmp(word, "uci")) {
                Print("id name Varnak 0.9.7 rev %d\nid author Quastelor\n", kRevision);
                Print("option name Hash type spin default 32 min 4 max 8192\n");
                Print("option name Clear Hash type button\n");
                Print("option name Move Overhead type spin default %d min 0 max %d\n", kDefaultMoveOverhead,
                      kMaxMoveOverhead);
                Print("uciok\n");
            } else if (!strcmp(word, "quit")) {
                partida_.Stop();
                if (bounds.quitEndsProcess) exit(0);
                return;
            } else if (!strcmp(word, "debug")) {
                Debug();
                break;
            } else if (!strcmp(word, "isready")) {
                if (!readySeen) {
                    readySeen = 1;
                    Print("readyok\n");
                } else if (idle) {
                    Print("readyok\n");
                }
            } else if (!strcmp(word, "setoption")) {
                SetOption();
            } else if (!strcmp(word, "ucinewgame")) {
                idle = 0;
                partida_.NewGame();
                partida_.ClearHash();
                idle = 1;
            } else if (!strcmp(word, "position")) {
                Position();
            } else if (!strcmp(word, "go")) {
                Go();
                // A "quit" that arrived during the search, when it did not
                // end the process there.
                if (partida_.quitRequested) return;
            } else if (!strcmp(word, "stop")) {
                partida_.Stop();
            } else if (!strcmp(word, "ponderhit")) {
                // Accepted without effect: the engine does not ponder.
            } else {
                Print("info string token <%s>\n", word);
            }
        }
    }
}
