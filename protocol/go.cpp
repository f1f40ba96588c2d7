#include <climits>
#include <cstdlib>
#include <cstring>

#include "movegen/jugadas.h"
#include "protocol/Uci.h"
#include "protocol/number.h"
#include "protocol/output.h"
#include "protocol/go.h"
#include "protocol/wdl.h"
#include "search/Ajedrez.h"

namespace {

// The value word after a keyword, whatever it is; none at the end of the line reads as 0.
int NextValue(CWordSource& words) {
    const char* word = words.Next();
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

// The rest of the loop's line.
class CLineWords final : public CWordSource {
public:
    explicit CLineWords(CUci& uci) : uci_(uci) {}
    const char* Next() override { return uci_.GetToken(); }

private:
    CUci& uci_;
};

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
    CLineWords words(*this);
    CLimits limits = ParseGo(words, partida_.gameBoard);
    limits.goTime = received;
    if (bounds.searchDepthCap > 0 && (limits.maxDepth == 0 || limits.maxDepth > bounds.searchDepthCap))
        limits.maxDepth = bounds.searchDepthCap;
    // Without a legal move the search ends as it starts: its answer comes
    // before whatever the loop reads next, so that an "isready" after this
    // "go" cannot overtake it. Infinite and pondering searches still wait.
    // (Asked before the start: the search reads the game board.)
    const bool hasLegalMove = partida_.HasLegalMove();
    const bool answersAtOnce = !limits.infinite && !limits.ponder && !hasLegalMove;
    listener_.SetRoot(MaterialLeft(partida_.gameBoard), hasLegalMove);
    // The search runs on its threads; the loop goes on reading meanwhile.
    if (!partida_.StartThinking(limits)) return;
    searching_ = true;
    walk_ = CWalk();
    if (answersAtOnce) FinishSearch();
}

CLimits ParseGo(CWordSource& words, const CDiagrama& board) {
    CLimits limits;
    int depth = 0, mate = 0;
    const char* word = words.Next();
    while (word) {
        if (!strcmp(word, "searchmoves")) {
            // The legal moves listed, up to the next keyword; other words are
            // passed over. The legality test makes and unmakes each move: on
            // a copy, so that the game's board is only read.
            CDiagrama scratch = board;
            while ((word = words.Next()) && !IsGoKeyword(word)) {
                const u32 move = LegalMove(scratch, word);
                if (move && limits.numSearchMoves < kMaxSearchMoves) limits.searchMoves[limits.numSearchMoves++] = move;
            }
            continue;
        }
        CClockWords& clock = limits.clock;
        if (!strcmp(word, "infinite")) {
            limits.infinite = true;
        } else if (!strcmp(word, "ponder")) {
            limits.ponder = true;
        } else if (!strcmp(word, "wtime")) {
            clock.time[blanco] = NextValue(words);
            clock.timeGiven[blanco] = true;
        } else if (!strcmp(word, "btime")) {
            clock.time[negro] = NextValue(words);
            clock.timeGiven[negro] = true;
        } else if (!strcmp(word, "winc")) {
            clock.increment[blanco] = NextValue(words);
        } else if (!strcmp(word, "binc")) {
            clock.increment[negro] = NextValue(words);
        } else if (!strcmp(word, "movestogo")) {
            clock.movesToGo = NextValue(words);
        } else if (!strcmp(word, "depth")) {
            depth = NextValue(words);
        } else if (!strcmp(word, "nodes")) {
            const char* value = words.Next();
            const s64 nodes = value ? ReadNumber64(value) : 0;
            limits.nodeLimit = nodes > 0 ? nodes : 0;
        } else if (!strcmp(word, "mate")) {
            mate = NextValue(words);
        } else if (!strcmp(word, "movetime")) {
            clock.moveTime = NextValue(words);
        }
        word = words.Next();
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
    limits.mate = mate > 0 ? mate : 0;
    return limits;
}
