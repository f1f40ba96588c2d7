// Attack information of a node: every piece's attack set, the squares from
// which a piece would check the enemy king, and the threatened own pieces.
// Computed once per node and shared by the generators, the weights and the
// exchange tests.
#include "board/attacks.h"
#include "board/bitboard.h"
#include "board/magia.h"
#include "board/mascaras.h"
#include "movegen/Sort.h"

namespace {

// Stores the attack sets of one kind, lowest square first, and returns their
// union; the entry after the last piece is cleared so the lists end in 0.
template <typename Ataque>
u64 ListaTipo(u64 bb, u64 ataquesTipo[], int posicionesTipo[], int& num, Ataque ataque) {
    u64 todos = 0;
    int n = 0;
    while (bb) {
        int sq = popFirstBit(bb);
        u64 a = ataque(sq);
        ataquesTipo[n] = a;
        posicionesTipo[n] = sq;
        todos |= a;
        n++;
    }
    ataquesTipo[n] = 0;
    num = n;
    return todos;
}

}  // namespace

void CSort::PreparaAtaques() {
    const int s = ColorJuegan;
    const int o = s ^ 1;
    const u64 occ = ocupadas[blanco] | ocupadas[negro];

    const u64 pb = piezas[peon][blanco];
    const u64 pn = piezas[peon][negro];
    ataquesPeon[blanco] = ((pb & ~COLUMNA_H) << 9) | ((pb & ~COLUMNA_A) << 7);
    ataquesPeon[negro] = ((pn & ~COLUMNA_A) >> 9) | ((pn & ~COLUMNA_H) >> 7);

    for (int c = 0; c < 2; c++) {
        u64 rb = piezas[rey][c];
        while (rb) {
            int sq = popFirstBit(rb);
            ataques[c][rey][0] = pieceAttacks[rey][sq];
            PosReyes[c] = sq;
            posiciones[c][rey][0] = sq;
        }
    }

    const int k = PosReyes[o];
    lineasTorre = AtaquesTorre(occ, k);
    lineasAlfil = AtaquesAlfil(occ, k);

    for (int c = 0; c < 2; c++) {
        u64 todos = ataques[c][rey][0];
        todos |= ListaTipo(piezas[caballo][c], ataques[c][caballo], posiciones[c][caballo], numCaballos[c],
                           [](int sq) { return pieceAttacks[caballo][sq]; });
        todos |= ListaTipo(piezas[torre][c], ataques[c][torre], posiciones[c][torre], numTorres[c],
                           [occ](int sq) { return AtaquesTorre(occ, sq); });
        todos |= ListaTipo(piezas[alfil][c], ataques[c][alfil], posiciones[c][alfil], numAlfiles[c],
                           [occ](int sq) { return AtaquesAlfil(occ, sq); });
        todos |= ListaTipo(piezas[dama][c], ataques[c][dama], posiciones[c][dama], numDamas[c],
                           [occ](int sq) { return AtaquesDama(occ, sq); });
        ataques[c][0][0] = todos;
    }

    // Own pieces attacked by an enemy piece; pawn attacks alone threaten
    // nothing worth reordering for.
    amenazadas = 0;
    const u64 a = ataques[o][0][0] & ocupadas[s];
    if (!a) return;
    // Attacked by a pawn, or attacked and defended by no own piece (own pawns
    // do not count as defenders).
    amenazadas = (ataquesPeon[o] & ocupadas[s]) | (a & ~ataques[s][0][0]);
    // A rook or queen under attack may be lost to a cheaper attacker whatever
    // its defence.
    if (a & (piezas[torre][s] | piezas[dama][s])) {
        for (int n = 0; n < numCaballos[o]; n++) amenazadas |= ataques[o][caballo][n] & a;
        for (int n = 0; n < numAlfiles[o]; n++) amenazadas |= ataques[o][alfil][n] & a;
    }
    if (a & piezas[dama][s]) {
        for (int n = 0; n < numTorres[o]; n++) amenazadas |= ataques[o][torre][n] & a;
    }
}
