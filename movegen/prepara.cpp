// Attack information of a node: the side to move's attack sets, the squares
// from which a piece would check the enemy king, both kings; then, when a
// stage first needs them, the union of the enemy's attacks and the
// threatened own pieces. The quiescence search and the capture stage never
// ask for the enemy's union: the few squares they need to know about are
// tested from the square itself.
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
    ataquesPeon[blanco] = ((pb & ~kColumnaH) << 9) | ((pb & ~kColumnaA) << 7);
    ataquesPeon[negro] = ((pn & ~kColumnaA) >> 9) | ((pn & ~kColumnaH) >> 7);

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

    u64 todos = ataques[s][rey][0];
    todos |= ListaTipo(piezas[caballo][s], ataques[s][caballo], posiciones[s][caballo], numCaballos[s],
                       [](int sq) { return pieceAttacks[caballo][sq]; });
    todos |= ListaTipo(piezas[torre][s], ataques[s][torre], posiciones[s][torre], numTorres[s],
                       [occ](int sq) { return AtaquesTorre(occ, sq); });
    todos |= ListaTipo(piezas[alfil][s], ataques[s][alfil], posiciones[s][alfil], numAlfiles[s],
                       [occ](int sq) { return AtaquesAlfil(occ, sq); });
    todos |= ListaTipo(piezas[dama][s], ataques[s][dama], posiciones[s][dama], numDamas[s],
                       [occ](int sq) { return AtaquesDama(occ, sq); });
    ataques[s][0][0] = todos;
    rivalListo = false;
}

void CSort::PreparaRival() {
    if (rivalListo) return;
    rivalListo = true;
    const int s = ColorJuegan;
    const int o = s ^ 1;
    const u64 occ = ocupadas[blanco] | ocupadas[negro];
    u64 caballos = 0, alfiles = 0, torres = 0, damas = 0;
    for (u64 b = piezas[caballo][o]; b;) caballos |= pieceAttacks[caballo][popFirstBit(b)];
    for (u64 b = piezas[alfil][o]; b;) alfiles |= AtaquesAlfil(occ, popFirstBit(b));
    for (u64 b = piezas[torre][o]; b;) torres |= AtaquesTorre(occ, popFirstBit(b));
    for (u64 b = piezas[dama][o]; b;) damas |= AtaquesDama(occ, popFirstBit(b));
    ataques[o][0][0] = ataques[o][rey][0] | caballos | alfiles | torres | damas;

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
    if (a & (piezas[torre][s] | piezas[dama][s])) amenazadas |= (caballos | alfiles) & a;
    if (a & piezas[dama][s]) amenazadas |= torres & a;
}

u64 CSort::AtacantesSinPeones(int casilla, int color, u64 diagonales, u64 lineas) const {
    return (pieceAttacks[caballo][casilla] & piezas[caballo][color]) |
           (pieceAttacks[rey][casilla] & piezas[rey][color]) |
           (diagonales & (piezas[alfil][color] | piezas[dama][color])) |
           (lineas & (piezas[torre][color] | piezas[dama][color]));
}
