#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

#include "build_info.h"
#include "protocol/Uci.h"
#include "protocol/input.h"
#include "protocol/output.h"
#include "protocol/words.h"
#include "search/Ajedrez.h"

static_assert(kLineSize == kInputLineSize, "the reader and the loop agree on the line size");

CUci::CUci(CPartida& partida)
    : restart(0),
      readySeen(0),
      idle(1),
      tokenPos(nullptr),
      partida_(partida),
      wake_{-1, -1},
      listener_(&wake_[1]),
      searching_(false),
      ended_(false) {
    // Without the pipe the loop could not hear the end of a search.
    if (pipe2(wake_, O_CLOEXEC | O_NONBLOCK) != 0) abort();
    line[0] = 0;
    token[0] = 0;
    partida_.SetListener(&listener_);
}

CUci::~CUci() {
    if (searching_) {
        partida_.Stop();
        FinishSearch();
    }
    if (partida_.Listener() == &listener_) partida_.SetListener(nullptr);
    close(wake_[0]);
    close(wake_[1]);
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

void CUci::Loop() {
    while (!ended_) {
        if (searching_) {
            if (!ServeSearch()) break;
            continue;
        }
        memset(line, 0, sizeof line);
        if (!input.ReadLine(line, sizeof line)) return;
        Log("%s\n", line);
        restart = 1;
        Dispatch();
    }
}

// Commands are carried out in the order they came, so a GUI that writes
// fast reads its answers in the order it asked. While a search runs, every
// line read waits in the queue, and the search hears the ones meant for it
// there, by one rule: a "stop" or "ponderhit" with no "go" waiting ahead of
// it (then it can only mean the running search), and an "isready" with
// nothing waiting ahead of it (its "readyok" promises that all sent before it
// was done). Those are taken out of the queue and carried out at once; the
// rest keep their order and wait for the search to be over. The rule holds
// for the lines already waiting when a search starts, as for those read
// later: a "stop" behind a waiting "go" is that search's, and is heard as
// soon as it starts, whatever else waits between them.
// "quit" ends the search and the engine, whatever waits. The end of input
// ends a search that has no limit of depth, nodes or time (infinite,
// pondering, a mate to find: nothing could stop it any more); one with such
// a limit runs to it, as a piped "go depth 12" expects, and the lines that
// wait come after. An output nobody reads ends the search and the engine.
bool CUci::ServeSearch() {
    if (TakeHeardLine()) return ActDuringSearch();
    memset(line, 0, sizeof line);
    switch (input.NextDuringSearch(line, sizeof line, wake_[0])) {
    case CInputReader::Event::kWoken:
        FinishSearch();
        return true;
    case CInputReader::Event::kEnd:
        if (!partida_.EndsByItself()) partida_.Stop();
        FinishSearch();
        return true;
    case CInputReader::Event::kOutputClosed:
        partida_.Stop();
        FinishSearch();
        ended_ = true;
        return false;
    case CInputReader::Event::kLine:
        break;
    }
    if (IsBlank(line)) return true;
    if (FirstWordIs(line, "quit")) return ActDuringSearch();
    input.Defer(line);
    return true;
}

// The walk goes on where it stopped, so each waiting line is looked at
// once a search, up to the first waiting "go".
bool CUci::TakeHeardLine() {
    while (!walk_.blocked) {
        const int at = walk_.at;
        if (!input.Kept(&walk_.at, line, sizeof line)) return false;
        if (FirstWordIs(line, "go")) {
            walk_.blocked = true;
            return false;
        }
        if (FirstWordIs(line, "stop") || FirstWordIs(line, "ponderhit") ||
            (FirstWordIs(line, "isready") && !walk_.ahead)) {
            input.Remove(at);
            walk_.at = at;
            return true;
        }
        walk_.ahead = true;
    }
    return false;
}

// "stop", "quit" and a "ponderhit" the search answers at are answered in
// full, bestmove and all, before the loop reads on.
bool CUci::ActDuringSearch() {
    if (FirstWordIs(line, "stop")) {
        partida_.Stop();
        FinishSearch();
    } else if (FirstWordIs(line, "isready")) {
        Print("readyok\n");
    } else if (FirstWordIs(line, "quit")) {
        partida_.Stop();
        FinishSearch();
        if (bounds.quitEndsProcess) exit(0);
        ended_ = true;
        return false;
    } else if (FirstWordIs(line, "ponderhit")) {
        if (partida_.PonderHit()) FinishSearch();
    }
    return true;
}

void CUci::FinishSearch() {
    partida_.WaitThinking();
    searching_ = false;
    TellTableProblems();
    char drain[64];
    while (read(wake_[0], drain, sizeof drain) > 0) {
    }
}

// Commands are compared exactly, letter case included, in the protocol's
// order; every command but "debug" and "quit" lets the rest of its line be
// dispatched too, so "uci isready" gets both answers.
void CUci::Dispatch() {
    while (const char* word = GetToken()) {
        if (!*word) continue;
        if (!strcmp(word, "uci")) {
            Print("id name %s\nid author Quastelor\n", VARNAK_VERSION_TEXT);
            PrintOptionLines();
            Print("uciok\n");
        } else if (!strcmp(word, "quit")) {
            partida_.Stop();
            if (bounds.quitEndsProcess) exit(0);
            ended_ = true;
            return;
        } else if (!strcmp(word, "debug")) {
            Debug();
            return;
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
        } else if (!strcmp(word, "stop")) {
            partida_.Stop();
        } else if (!strcmp(word, "ponderhit")) {
            // No search ponders: too late, or never asked for.
        } else {
            Print("info string token <%s>\n", word);
        }
    }
}
