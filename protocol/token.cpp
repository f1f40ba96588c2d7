#include "protocol/Uci.h"
#include "protocol/words.h"

// Each separator after the first of a run yields an empty token, which the
// callers rely on (two spaces before "moves" hide the move list). A word too
// long for the buffer is cut and the rest of it skipped.
char* CUci::GetToken() {
    if (!tokenPos) tokenPos = line;
    if (restart) {
        restart = 0;
        tokenPos = line;
    }
    if (!*tokenPos) return nullptr;
    if (IsSeparator(*tokenPos)) {
        token[0] = 0;
        tokenPos++;
        return token;
    }
    int n = 0;
    for (; *tokenPos && !IsSeparator(*tokenPos); tokenPos++)
        if (n < kTokenSize - 1) token[n++] = *tokenPos;
    token[n] = 0;
    if (*tokenPos) tokenPos++;
    return token;
}
