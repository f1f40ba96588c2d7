/*
 * Builds candidate move words and passes them through one legality filter. LegalMoves takes them
 * from the general generator, masked to the bits of kMascaraJugada; LegalCaptures makes its own
 * from attack sets. Both fill the caller's array from the front and return the count; entries
 * beyond it are not written.
 */
#include "syzygy/moves.h"

#include "board/attacks.h"
#include "board/bitboard.h"
#include "board/magia.h"
#include "movegen/jugadas.h"

namespace {

// Keeps the words of in[0, n) that leave the mover's king unattacked.
int KeepLegal(CDiagrama& d, const u32* in, int n, u32 (&out)[kMaxJugadas]) {
    int kept = 0;
    for (int i = 0; i < n; i++)
        if (d.EsLegal(in[i])) out[kept++] = in[i];
    return kept;
}

// pieceAttacks' rows of the squares a pawn of each colour attacks.
const int kPawnAttackRow[2] = {7, peon};

}  // namespace

int LegalMoves(CDiagrama& d, u32 (&out)[kMaxJugadas]) {
    CListaJugadas list;
    GeneraJugadas(d, list);
    for (int i = 0; i < list.n; i++) list.jugadas[i] &= kMascaraJugada;
    return KeepLegal(d, list.jugadas, list.n, out);
}

int LegalCaptures(CDiagrama& d, u32 (&out)[kMaxJugadas]) {
    const int c = d.ColorJuegan;
    const u64 occupied = d.ocupadas[blanco] | d.ocupadas[negro];
    // An en passant capture lands on an empty square, so this mask leaves it out, along with the
    // enemy king's square.
    const u64 targets = d.ocupadas[c ^ 1] & ~d.piezas[rey][c ^ 1];
    u32 words[kMaxJugadas];
    int n = 0;
    for (int kind = peon; kind <= rey; kind++) {
        for (u64 from = d.piezas[kind][c]; from;) {
            const int sq = popFirstBit(from);
            u64 to;
            switch (kind) {
                case peon: to = pieceAttacks[kPawnAttackRow[c]][sq]; break;
                case alfil: to = AtaquesAlfil(occupied, sq); break;
                case torre: to = AtaquesTorre(occupied, sq); break;
                case dama: to = AtaquesDama(occupied, sq); break;
                // Knight and king attacks do not depend on the occupied squares.
                default: to = pieceAttacks[kind][sq]; break;
            }
            for (to &= targets; to;) {
                const int t = popFirstBit(to);
                const int taken = d.TipoEn(t);
                // A pawn capturing onto an end rank must promote: one word per piece, from dama
                // down to caballo.
                if (kind == peon && (t < 8 || t >= 56)) {
                    for (int corona = dama; corona >= caballo; corona--)
                        words[n++] = HazJugada(sq, t, peon, taken, corona);
                } else {
                    words[n++] = HazJugada(sq, t, kind, taken);
                }
            }
        }
    }
    // Pins and king steps onto attacked squares were ignored so far; such words drop out here.
    return KeepLegal(d, words, n, out);
}
