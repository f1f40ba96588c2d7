// Built by the compiler, so the table is read-only data that no start-up
// order can catch half-filled.
#include "board/entre.h"

static constexpr CTablaEntre ConstruyeEntre() {
    CTablaEntre t{};
    for (int a = 0; a < 64; a++) {
        for (int b = 0; b < 64; b++) {
            int df = (b & 7) - (a & 7), dr = (b >> 3) - (a >> 3);
            int adf = df < 0 ? -df : df, adr = dr < 0 ? -dr : dr;
            bool linea = (a != b) && (df == 0 || dr == 0 || adf == adr);
            if (!linea) continue;
            int paso = (df > 0) - (df < 0) + 8 * ((dr > 0) - (dr < 0));
            u64 m = 0;
            for (int s = a + paso; s != b; s += paso) m |= u64(1) << s;
            t.v[a][b] = m;
        }
    }
    return t;
}

constexpr CTablaEntre entre = ConstruyeEntre();
