#include <cstring>

#include "tools/tools.h"

bool JoinArgs(int argc, char** argv, char* out, int cap) {
    int n = 0;
    out[0] = 0;
    for (int i = 0; i < argc; i++) {
        int len = int(strlen(argv[i]));
        int need = len + (i > 0 ? 1 : 0);
        if (n + need >= cap) return false;
        if (i > 0) out[n++] = ' ';
        memcpy(out + n, argv[i], len);
        n += len;
        out[n] = 0;
    }
    return true;
}
