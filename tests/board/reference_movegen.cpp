/*
 * Generates pseudo-legal moves in the plainest way and counts legal move trees with them, as a
 * yardstick for make and unmake. Pseudolegales walks the pieces of the side to move, hands their
 * target squares to Anade and then adds castling, by corner rules or by the Chess960 ones. Moves
 * that leave the king attacked are still in the list; Perft makes each move, drops those cases and
 * unmakes it. The board's occupancy, piece squares, king squares and castling bits must therefore
 * agree before a call.
 */
#include "reference_movegen.h"

#include <algorithm>

#include "board/attacks.h"
#include "board/bitboard.h"

namespace {

void Anade(std::vector<u32>& v, const CDiagrama& d, int f, int t, int k, bool ultima) {
    const int x = d.TipoEn(t);
    // Mueve ends the program on a word that captures a king, so such a word is never put in the
    // list.
    if (x == rey) return;
    if (ultima) {
        for (int corona : {dama, torre, alfil, caballo}) v.push_back(HazJugada(f, t, k, x, corona));
    } else {
        v.push_back(HazJugada(f, t, k, x));
    }
}

// Chess960 castling straight from its rules: every square from the king to
// its destination and from the rook to its own holds nothing but those two,
// and with both lifted off the board no square the king stands on, crosses or
// reaches is attacked.
void Enroques960(const CDiagrama& d, std::vector<u32>& v) {
    const int c = d.ColorJuegan, k = d.PosReyes[c];
    for (int lado = ladoCorto; lado >= ladoLargo; lado--) {
        if (!d.TieneEnroque(c, lado)) continue;
        const int r = d.TorreEnroque(c, lado), kd = DestinoRey(c, lado), rd = DestinoTorre(c, lado);
        bool libre = true;
        auto recorre = [&](int a, int b) {
            // King and rook may travel either way, so the ends are put in order first: castling
            // long from b1 takes the king right, to c1.
            for (int s = std::min(a, b); s <= std::max(a, b); s++)
                if (s != k && s != r && d.casillas[s]) libre = false;
        };
        recorre(k, kd);
        recorre(r, rd);
        if (!libre) continue;
        // The rook must not shield the king: with the king on c1, its rook on b1 and an enemy rook
        // on a1, the king would stand attacked once its rook has gone to d1.
        CDiagrama sinEllos = d;
        sinEllos.QuitaPieza(rey, c, k);
        sinEllos.QuitaPieza(torre, c, r);
        bool seguro = true;
        for (int s = std::min(k, kd); s <= std::max(k, kd); s++)
            if (sinEllos.Atacada(s, c)) seguro = false;
        if (seguro) v.push_back(HazEnroque960(k, r));
    }
}

}  // namespace

std::vector<u32> Pseudolegales(const CDiagrama& d) {
    std::vector<u32> v;
    const int c = d.ColorJuegan, opp = c ^ 1;
    const u64 own = d.ocupadas[c], occ = d.ocupadas[blanco] | d.ocupadas[negro];
    for (u64 set = own; set;) {
        const int f = popFirstBit(set), k = d.TipoEn(f);
        u64 targets = 0;
        switch (k) {
            case peon: {
                const int dir = c == blanco ? 8 : -8, inicio = c == blanco ? 1 : 6, ultima = c == blanco ? 7 : 0;
                // Pawn attacks depend on colour: row 7 of the table serves white and row peon
                // black.
                const u64 ataques = pieceAttacks[c == blanco ? 7 : peon][f];
                // The index stays on the board only because no pawn stands on the first or last
                // rank.
                if (!d.casillas[f + dir]) {
                    Anade(v, d, f, f + dir, peon, ((f + dir) >> 3) == ultima);
                    if ((f >> 3) == inicio && !d.casillas[f + 2 * dir]) Anade(v, d, f, f + 2 * dir, peon, false);
                }
                for (u64 a = ataques & d.ocupadas[opp]; a;) {
                    const int t = popFirstBit(a);
                    Anade(v, d, f, t, peon, (t >> 3) == ultima);
                }
                const int ep = d.en_pasant;
                // The rank test matters after a null move, which leaves the square in place. With
                // e3 (20) and white to move, 20 >> 3 is 2, not 5, so a pawn on d2 does not take
                // its own side's pawn en passant.
                if (ep && (ep >> 3) == (c == blanco ? 5 : 2) && (ataques & (u64(1) << ep)))
                    v.push_back(HazJugada(f, ep, peon, peon, 0, 1));
                continue;
            }
            case caballo:
            case rey:
                targets = pieceAttacks[k][f];
                break;
            case alfil:
                targets = diagAttacks(occ, f) | antidiagAttacks(occ, f);
                break;
            case torre:
                targets = rankAttacks(occ, f) | fileAttacks(occ, f);
                break;
            case dama:
                targets = diagAttacks(occ, f) | antidiagAttacks(occ, f) | rankAttacks(occ, f) | fileAttacks(occ, f);
                break;
        }
        for (targets &= ~own; targets;) Anade(v, d, f, popFirstBit(targets), k, false);
    }

    if (d.ajedrez960) {
        Enroques960(d, v);
        return v;
    }
    // Castling goes by the castling bits alone: the rook is taken to be in its corner.
    const int e = c == blanco ? 4 : 60;
    // Each mask joins the king's bit with one corner's: 0x06 is 0x04 + 0x02. Castling needs both
    // clear.
    const int corto = c == blanco ? 0x06 : 0x28, largo = c == blanco ? 0x05 : 0x18;
    if (d.PosReyes[c] == e && !d.Atacada(e, c)) {
        // The destination is not tested for attack here; Perft drops the move if the king ends up
        // attacked.
        if (!(d.enroques & corto) && !d.casillas[e + 1] && !d.casillas[e + 2] && !d.Atacada(e + 1, c))
            v.push_back(HazJugada(e, e + 2, rey));
        // The b-file square must be empty for the rook to pass, but it may be attacked, since the
        // king does not cross it.
        if (!(d.enroques & largo) && !d.casillas[e - 1] && !d.casillas[e - 2] && !d.casillas[e - 3] &&
            !d.Atacada(e - 1, c))
            v.push_back(HazJugada(e, e - 2, rey));
    }
    return v;
}

long Perft(CDiagrama& d, int depth) {
    if (depth == 0) return 1;
    long n = 0;
    const int c = d.ColorJuegan;
    // One state serves the whole loop, because each DesMueve brings the board back to this same
    // position.
    const CEstadoPrevio estado = d.Estado();
    for (u32 j : Pseudolegales(d)) {
        d.Mueve(j);
        // c was read before the move, so this asks about the side that has just moved. An illegal
        // move is not counted but is still unmade below.
        if (!d.Atacada(d.PosReyes[c], c)) n += Perft(d, depth - 1);
        d.DesMueve(j, estado);
    }
    return n;
}
