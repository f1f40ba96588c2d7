/*
 * Builds variation text within PV_SIZE bytes, dropping what overflows at a space.
 */
#include "search/pv.h"

#include <cstring>

#include "search/plies.h"

void JoinPv(char* out, const char* move, const char* rest) {
    const int cap = PV_SIZE - 1;
    int n = int(strnlen(move, cap - 1));
    memcpy(out, move, n);
    out[n++] = ' ';
    int room = cap - n;
    // One character beyond room is enough to show that rest overflows.
    int len = int(strnlen(rest, room + 1));
    if (len > room) {
        len = room;
        while (len > 0 && rest[len - 1] != ' ') len--;
    }
    memcpy(out + n, rest, len);
    out[n + len] = 0;
}
