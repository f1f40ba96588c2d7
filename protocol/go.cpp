#include <climits>
#include <cstdlib>
#include <cstring>

#include "protocol/Uci.h"
#include "protocol/number.h"
#include "protocol/timebudget.h"
#include "search/Ajedrez.h"

// The value word after a keyword, whatever it is; none at the end of the line reads as 0.
static int NextValue(CUci& uci) {
    const char* word = uci.GetToken();
    return word ? ReadNumber(word) : 0;
}

void CUci::Go() {
    // The GUI's clock runs from here, whatever it takes to start the search.
    const s64 received = ClockMs();
    int wtime = 0, btime = 0, winc = 0, binc = 0, movestogo = 0, depth = 0, mate = 0, movetime = 0;
    s64 nodes = 0;
    bool wtimeGiven = false, btimeGiven = false, infinite = false;
    while (const char* word = GetToken()) {
        if (!strcmp(word, "infinite")) {
            infinite = true;
        } else if (!strcmp(word, "searchmoves")) {
            // The listed moves do not restrict the search; they end the parameters.
            while (GetToken()) {
            }
            break;
        } else if (!strcmp(word, "wtime")) {
            wtime = NextValue(*this);
            wtimeGiven = true;
        } else if (!strcmp(word, "btime")) {
            btime = NextValue(*this);
            btimeGiven = true;
        } else if (!strcmp(word, "winc")) {
            winc = NextValue(*this);
        } else if (!strcmp(word, "binc")) {
            binc = NextValue(*this);
        } else if (!strcmp(word, "movestogo")) {
            movestogo = NextValue(*this);
        } else if (!strcmp(word, "depth")) {
            depth = NextValue(*this);
        } else if (!strcmp(word, "nodes")) {
            const char* value = GetToken();
            nodes = value ? ReadNumber64(value) : 0;
        } else if (!strcmp(word, "mate")) {
            mate = NextValue(*this);
        } else if (!strcmp(word, "movetime")) {
            movetime = NextValue(*this);
        }
    }

    CLimits& limits = partida_.limits;
    // Only a negative depth lets "mate" set the limit.
    if (depth >= 0) {
        limits.maxDepth = depth;
    } else if (mate >= 0) {
        long long plies = 2LL * mate - 1;
        limits.maxDepth = plies > INT_MAX ? INT_MAX : int(plies);
    } else {
        limits.maxDepth = 0;
    }

    bool black = partida_.gameBoard.ColorJuegan == negro;
    ClockReading clock;
    clock.time = black ? btime : wtime;
    clock.increment = black ? binc : winc;
    if (clock.increment < 0) clock.increment = 0;
    clock.movesToGo = movestogo;
    clock.moveTime = movetime;
    clock.timeGiven = black ? btimeGiven : wtimeGiven;
    clock.overhead = partida_.moveOverhead;
    limits.timeLeft = clock.time;
    limits.increment = clock.increment;
    limits.timeLimit = TimeBudget(clock);
    limits.nodeLimit = nodes > 0 ? nodes : 0;

    // Every search hears "stop", "isready" and "quit": a GUI's "move now"
    // during a long movetime or a deep analysis must not wait for its end.
    // Only a search that no limit of its own would end keeps its answer for
    // "stop" under "infinite".
    bool unbounded = limits.timeLimit == 0 && limits.maxDepth == 0 && limits.nodeLimit == 0;
    limits.selfLimited = !unbounded;
    limits.goTime = received;
    limits.infinite = unbounded && infinite;
    if (bounds.searchDepthCap > 0 && (limits.maxDepth == 0 || limits.maxDepth > bounds.searchDepthCap))
        limits.maxDepth = bounds.searchDepthCap;

    // The search runs on its threads; the loop goes on reading meanwhile.
    if (partida_.StartThinking()) searching_ = true;
}
