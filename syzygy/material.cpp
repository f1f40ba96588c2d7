/*
 * Turns an ending's name into piece counts, material keys for both colourings and the pawn split.
 * ParseTbName stores the name and keys only after every check has passed; a refused name may leave
 * counts partly filled. MaterialKey sums the same per-piece units from header codes, so its result
 * compares with those keys whatever the order of the pieces.
 */
#include "syzygy/material.h"

#include <cstring>

#include "board/Diagrama.h"
#include "syzygy/indexing.h"

namespace {

const char kLetters[] = "KQRBNP";
// The letter's kind (board/types.h) and its place in the order of a name.
int KindOf(char c) {
    switch (c) {
        case 'K': return rey;
        case 'Q': return dama;
        case 'R': return torre;
        case 'B': return alfil;
        case 'N': return caballo;
        case 'P': return peon;
    }
    return ninguna;
}
int Rank(char c) { return int(strchr(kLetters, c) - kLetters); }

}  // namespace

bool ParseTbName(const std::string& name, CTbMaterial& m) {
    m = CTbMaterial();
    const size_t v = name.find('v');
    if (v == std::string::npos || v == 0 || v + 1 >= name.size()) return false;
    const std::string side[2] = {name.substr(0, v), name.substr(v + 1)};
    for (int s = 0; s < 2; s++) {
        if (side[s][0] != 'K') return false;
        for (size_t i = 0; i < side[s].size(); i++) {
            const char c = side[s][i];
            // strchr also finds the terminating zero, so a zero character needs its own test.
            if (!c || !strchr(kLetters, c)) return false;
            // Like letters may repeat, as in KNNvK.
            if (i > 0 && (c == 'K' || Rank(c) < Rank(side[s][i - 1]))) return false;
            m.pieces[s][KindOf(c)]++;
        }
    }
    m.count = int(side[0].size() + side[1].size());
    if (m.count > kTbMaxPieces || m.count < 3) return false;
    // The stronger side first: more pieces, or as many and the lower letters.
    if (side[0].size() < side[1].size()) return false;
    // KQvKR passes because Q (1) ranks before R (2), and KRvKQ is refused; KRvKR runs through the
    // loop undecided and passes.
    if (side[0].size() == side[1].size()) {
        for (size_t i = 0; i < side[0].size(); i++) {
            if (Rank(side[0][i]) < Rank(side[1][i])) break;
            if (Rank(side[0][i]) > Rank(side[1][i])) return false;
        }
    }

    m.name = name;
    for (int kind = peon; kind <= rey; kind++)
        for (int s = 0; s < 2; s++)
            for (int i = 0; i < m.pieces[s][kind]; i++) {
                m.key[0] += UnidadFirma(s, kind);
                m.key[1] += UnidadFirma(s ^ 1, kind);
            }
    m.symmetric = m.key[0] == m.key[1];
    const int p0 = m.pieces[0][peon], p1 = m.pieces[1][peon];
    m.pawns = p0 + p1 > 0;
    if (m.pawns) {
        // KPPvKP has p0 = 2 and p1 = 1, so the second side leads and pawnCount becomes {1, 2}; on
        // equal counts the first side leads.
        const bool firstLeads = p0 && (!p1 || p0 <= p1);
        m.pawnCount[0] = firstLeads ? p0 : p1;
        m.pawnCount[1] = firstLeads ? p1 : p0;
    }
    return true;
}

u64 MaterialKey(const u8* codes, int n) {
    u64 key = 0;
    for (int i = 0; i < n; i++) key += UnidadFirma(codes[i] >> 3, codes[i] & 7);
    return key;
}
