#include <cstring>

#include "board/Diagrama.h"
#include "board/fen.h"
#include "protocol/Uci.h"
#include "protocol/output.h"
#include "search/Ajedrez.h"

namespace {

// Room for the halfmove clock after the longest board fields: a clock with
// more digits is cut to as many, still past every limit the clock is held
// to (the reader saturates it there).
const int kClockRoom = 6;
// The longest board fields and their space (kLargoFen counts both and the
// terminator), then the clock.
const int kFenTextSize = kLargoFen + kClockRoom;

// The position text, words joined by single spaces. The four board fields
// must fit whole; the counters after them are cut to what room is left:
// the halfmove clock always has kClockRoom characters, and nothing reads
// the move number.
class PositionText {
public:
    char text[kFenTextSize];
    bool fits;

    PositionText() : fits(true), len(0), added(0) { text[0] = 0; }

    // boardField: one of the first four fields, which must not be cut.
    void Add(const char* word, bool boardField) {
        if (added++ > 0) Put(' ', boardField);
        for (; *word; word++) Put(*word, boardField);
        text[len] = 0;
    }

private:
    int len;
    int added;
    void Put(char c, bool boardField) {
        if (len < kFenTextSize - 1)
            text[len++] = c;
        else if (boardField)
            fits = false;
    }
};

// A text is tried on a board of its own first, read in the order NewGame and
// SetPosition would read it (a text without a side letter keeps the side the
// board had), so that a refused text leaves the game untouched.
bool Acceptable(const PositionText& p, bool chess960, const char** reason) {
    if (!p.fits) {
        *reason = "its board fields are too long";
        return false;
    }
    CDiagrama scratch;
    scratch.ajedrez960 = chess960;
    scratch.LeeFen(kFenInicial);
    return scratch.LeeFen(p.text, 0, reason) == 1;
}

}  // namespace

void CUci::Position() {
    PositionText p;
    const char* word = GetToken();
    if (word && !strcmp(word, "startpos")) {
        p.Add(kFenInicial, true);
        word = GetToken();
    } else if (word && !strcmp(word, "fen")) {
        // Up to six fields; a shorter FEN may be followed by "moves" directly.
        int fields = 0;
        word = GetToken();
        for (; fields < 6 && word && strcmp(word, "moves"); fields++) {
            p.Add(word, fields < 4);
            word = GetToken();
        }
        // Missing fields read as empty words, as at the end of the line.
        for (; fields < 6; fields++) p.Add("", fields < 4);
    } else {
        // Any other word keeps the current position; it may itself be "moves".
        char current[kLargoFen];
        partida_.gameBoard.EscribeFen(current);
        for (size_t n = strlen(current); n > 0 && current[n - 1] == ' ';) current[--n] = 0;
        p.Add(current, true);
    }

    const char* reason = "unreadable";
    if (!Acceptable(p, partida_.options.chess960, &reason)) {
        // Refused: nothing changes, and its move list is dropped unplayed.
        Print("info string position refused (%s): the position stays as it was\n", reason);
        while (GetToken()) {
        }
        return;
    }
    partida_.NewGame();
    partida_.SetPosition(p.text);  // the scratch board has taken this very text

    if (word && !strcmp(word, "moves")) {
        // A word that names no move of its position is passed over, with a
        // line saying so (an empty word, from two spaces in a row, silently).
        while ((word = GetToken()))
            if (partida_.PlayMoveText(word) != 0 && *word)
                Print("info string no move %s in the position: passed over\n", word);
    }
}
