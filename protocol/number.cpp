/*
 * Turns protocol words into integers: the 64-bit reader parses and saturates, and the int version
 * clamps its result to int range.
 */
#include "protocol/number.h"

#include <cctype>
#include <climits>
#include <cstdint>

s64 ReadNumber64(const char* text) {
    const char* p = text;
    while (isspace(static_cast<unsigned char>(*p))) p++;
    bool negative = *p == '-';
    if (*p == '-' || *p == '+') p++;
    // Accumulate the magnitude, saturating instead of wrapping.
    s64 magnitude = 0;
    for (; *p >= '0' && *p <= '9'; p++) {
        int digit = *p - '0';
        // Tested before multiplying, since signed overflow is undefined: after 922337203685477580
        // a 7 still fits, while an 8 saturates.
        if (magnitude > (INT64_MAX - digit) / 10) {
            magnitude = INT64_MAX;
            break;
        }
        magnitude = magnitude * 10 + digit;
    }
    return negative ? -magnitude : magnitude;
}

int ReadNumber(const char* text) {
    s64 v = ReadNumber64(text);
    if (v > INT_MAX) return INT_MAX;
    if (v < INT_MIN) return INT_MIN;
    return int(v);
}
