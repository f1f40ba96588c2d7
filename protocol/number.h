// Number words of the protocol ("wtime", "depth", option values): decimal,
// leading white space and a sign allowed, read up to the first non-digit, 0
// for a word without digits. Never overflows: values beyond the range of the
// result are clamped to it.
#pragma once
#include "board/types.h"

s64 ReadNumber64(const char* text);
int ReadNumber(const char* text);
