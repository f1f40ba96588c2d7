// How the loop splits its input into words: one separator rule for the token
// reader, the command loop and the queue of waiting lines.
#pragma once
#include <cstring>

// A line end never reaches a word, but a stray one inside a line (from a
// harness's memory block) must still part words.
inline bool IsSeparator(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// The byte a line keeps for a byte of input. Lines are kept as NUL-terminated
// text, so a NUL byte sent inside a line would end it there and the rest would
// be lost ("go\0 depth 1" read as an unlimited "go"): it parts words as a
// space does instead.
inline char LineByte(char c) { return c == 0 ? ' ' : c; }

// True when the first word of text is exactly word.
inline bool FirstWordIs(const char* text, const char* word) {
    while (IsSeparator(*text)) text++;
    const size_t n = strlen(word);
    return !strncmp(text, word, n) && (text[n] == 0 || IsSeparator(text[n]));
}

inline bool IsBlank(const char* text) {
    while (IsSeparator(*text)) text++;
    return *text == 0;
}
