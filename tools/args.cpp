/*
 * Turns command-line words into checked values: a leading flag is consumed, the words left can be
 * joined into one text such as a FEN, and numbers are held to a range. The functions keep no state
 * and report the outcome by their return value.
 */
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "tools/tools.h"

bool JoinArgs(int argc, char** argv, char* out, int cap) {
    int n = 0;
    out[0] = 0;
    for (int i = 0; i < argc; i++) {
        int len = int(strlen(argv[i]));
        int need = len + (i > 0 ? 1 : 0);
        // The terminating zero needs a place too: with cap 4, "ab" and "c" are refused (2 + 2 >=
        // 4), and out keeps "ab".
        if (n + need >= cap) return false;
        if (i > 0) out[n++] = ' ';
        memcpy(out + n, argv[i], len);
        n += len;
        out[n] = 0;
    }
    return true;
}

bool ParseNumber(const char* text, int lo, int hi, int* value) {
    errno = 0;
    char* end = nullptr;
    const long v = strtol(text, &end, 10);
    // Refuses empty text, trailing characters as in "5x", and overflow of long, which only errno
    // reveals; *value then stays untouched.
    if (end == text || *end != 0 || errno != 0 || v < lo || v > hi) return false;
    *value = int(v);
    return true;
}

bool TakeFlag960(int& argc, char**& argv) {
    if (argc < 1 || strcmp(argv[0], kFlag960)) return false;
    argc--;
    argv++;
    return true;
}

bool CastlingByFile(const char* fen) {
    // The castling field is the third, after the placement and the side.
    const char* p = fen;
    for (int field = 0; field < 2; field++) {
        while (*p == ' ') p++;
        while (*p && *p != ' ') p++;
    }
    while (*p == ' ') p++;
    // The letters of KQkq all lie beyond h, so standard rights never match.
    for (; *p && *p != ' '; p++)
        if ((*p >= 'A' && *p <= 'H') || (*p >= 'a' && *p <= 'h')) return true;
    return false;
}
