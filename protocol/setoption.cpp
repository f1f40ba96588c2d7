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

// Reads "name N value V" as single words: N into name, and V (or the word
// after N when it is not "value") into value. An option whose name is two
// words is therefore matched by its first word in name and its second in
// value, as "Clear Hash" always was; one that also takes a value reads it
// after that ("name Move Overhead value 30"). Nothing is printed whatever
// the words.
void CUci::SetOption() {
    char name[OPTION_SIZE];
    char value[OPTION_SIZE];
    if (!NextOptionWord(*this, name) || strcmp(name, "name")) return;
    if (!NextOptionWord(*this, name)) return;
    if (!NextOptionWord(*this, value)) return;
    if (!strcmp(value, "value") && !NextOptionWord(*this, value)) return;
    if (!strcasecmp(name, "clear") && !strcasecmp(value, "hash")) {
        partida_.ClearHash();
    } else if (!strcasecmp(name, "hash")) {
        int megabytes = ReadNumber(value);
        if (bounds.hashMegabytesCap > 0 && megabytes > bounds.hashMegabytesCap) megabytes = bounds.hashMegabytesCap;
        partida_.ResizeHash(megabytes);
    } else if (!strcasecmp(name, "threads")) {
        partida_.SetThreads(ReadNumber(value));
    } else if (!strcasecmp(name, "move") && !strcasecmp(value, "overhead")) {
        if (!NextOptionWord(*this, value)) return;
        if (!strcmp(value, "value") && !NextOptionWord(*this, value)) return;
        int ms = ReadNumber(value);
        if (ms < 0) ms = 0;
        if (ms > kMaxMoveOverhead) ms = kMaxMoveOverhead;
        partida_.moveOverhead = ms;
    } else if (!strcasecmp(name, "uci_chess960")) {
        // Read by the next "position" or "ucinewgame".
        if (!strcasecmp(value, "true")) partida_.chess960 = true;
        if (!strcasecmp(value, "false")) partida_.chess960 = false;
    }
}
