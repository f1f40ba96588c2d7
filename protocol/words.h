// How the loop splits its input into words: one separator rule for the token
// reader, the command loop and the queue of waiting lines.
#pragma once
#include <cstring>

// A line end never reaches a word, but a stray one inside a line (from a
// harness's memory block) must still part words.
inline bool IsSeparator(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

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
