#include <climits>
#include <cstdlib>
#include <cstring>

#include "movegen/jugadas.h"
#include "protocol/Uci.h"
#include "protocol/number.h"
#include "protocol/output.h"
#include "protocol/timebudget.h"
#include "search/Ajedrez.h"

namespace {

// The value word after a keyword, whatever it is; none at the end of the line reads as 0.
int NextValue(CUci& uci) {
    const char* word = uci.GetToken();
    return word ? ReadNumber(word) : 0;
}

const char* const kGoKeywords[] = {"infinite", "searchmoves", "ponder", "wtime", "btime", "winc",
                                   "binc",     "movestogo",   "depth",  "nodes", "mate",  "movetime"};

bool IsGoKeyword(const char* word) {
    for (const char* k : kGoKeywords)
        if (!strcmp(word, k)) return true;
    return false;
}

// The legal move of the position that the word names, or 0.
u32 LegalMove(CDiagrama& board, const char* word) {
    const u32 move = BuscaJugada(board, word);
    return move && board.EsLegal(int(move)) ? move : 0;
}

}  // namespace

void CUci::Go() {
    // The GUI's clock runs from here, whatever it takes to start the search.
    const s64 received = ClockMs();
    // "go" needs a position: before the first one (or after a first one that
    // was refused) the game is at the start position, and it says so.
    if (!partida_.readyFlag) {
        partida_.NewGame();
        Print("info string no position was set: searching the start position\n");
    }
    ReadGoLimits();
    partida_.limits.goTime = received;
    // Without a legal move the search ends as it starts: its answer comes
    // before whatever the loop reads next, so that an "isready" after this
    // "go" cannot overtake it. Infinite and pondering searches still wait.
    // (Asked before the start: the search reads the game board.)
    const bool answersAtOnce = !partida_.limits.infinite && !partida_.limits.ponder && !partida_.HasLegalMove();
    // The search runs on its threads; the loop goes on reading meanwhile.
    if (!partida_.StartThinking()) return;
    searching_ = true;
    if (answersAtOnce) FinishSearch();
}

void CUci::ReadGoLimits() {
    CLimits& limits = partida_.limits;
    int wtime = 0, btime = 0, winc = 0, binc = 0, movestogo = 0, depth = 0, mate = 0, movetime = 0;
    s64 nodes = 0;
    bool wtimeGiven = false, btimeGiven = false, infinite = false, ponder = false;
    limits.numSearchMoves = 0;
    const char* word = GetToken();
    while (word) {
        if (!strcmp(word, "searchmoves")) {
            // The legal moves listed, up to the next keyword; other words are
            // passed over.
            while ((word = GetToken()) && !IsGoKeyword(word)) {
                const u32 move = LegalMove(partida_.gameBoard, word);
                if (move && limits.numSearchMoves < MAX_SEARCH_MOVES) limits.searchMoves[limits.numSearchMoves++] = move;
            }
            continue;
        }
        if (!strcmp(word, "infinite")) {
            infinite = true;
        } else if (!strcmp(word, "ponder")) {
            ponder = true;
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
        word = GetToken();
    }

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

    // A search that no limit of its own would end keeps its answer for "stop"
    // under "infinite"; a pondering one until "ponderhit" or "stop" in any
    // case, its time limit counting from "ponderhit".
    bool unbounded = limits.timeLimit == 0 && limits.maxDepth == 0 && limits.nodeLimit == 0;
    // A mate search ends by itself too, once it has found the mate.
    limits.selfLimited = (!unbounded || mate > 0) && !ponder;
    limits.goTime = 0;
    limits.ponder = ponder;
    limits.mate = mate > 0 ? mate : 0;
    limits.infinite = unbounded && infinite;
    if (bounds.searchDepthCap > 0 && (limits.maxDepth == 0 || limits.maxDepth > bounds.searchDepthCap))
        limits.maxDepth = bounds.searchDepthCap;
}
