#include <cstring>
#include <strings.h>

#include "protocol/Uci.h"
#include "protocol/number.h"
#include "search/Ajedrez.h"

// The next token into an option buffer, cut to fit. False at the end of the
// line: an option cut short does nothing.
static bool NextOptionWord(CUci& uci, char (&buf)[OPTION_SIZE]) {
    const char* word = uci.GetToken();
    if (!word) return false;
    strncpy(buf, word, OPTION_SIZE - 1);
    buf[OPTION_SIZE - 1] = 0;
    return true;
}

// Option names and values are single words: "name Hash value 64",
// "name Clear Hash". Nothing is printed whatever the words.
void CUci::SetOption() {
    char name[OPTION_SIZE];
    char value[OPTION_SIZE];
    if (!NextOptionWord(*this, name) || strcmp(name, "name")) return;
    if (!NextOptionWord(*this, name)) return;
    if (!NextOptionWord(*this, value)) return;
    if (!strcmp(value, "value") && !NextOptionWord(*this, value)) return;
    if (!strcasecmp(name, "clear") && !strcasecmp(value, "hash")) {
        partida.hash.Clear();
    } else if (!strcasecmp(name, "hash")) {
        int megabytes = ReadNumber(value);
        if (hashMegabytesCap > 0 && megabytes > hashMegabytesCap) megabytes = hashMegabytesCap;
        partida.hash.Resize(megabytes);
    }
}
