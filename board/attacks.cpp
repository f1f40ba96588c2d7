// The empty-board attack sets by kind and square, built once a process, and
// the board's attack tests.
#include "board/attacks.h"

#include "board/Diagrama.h"
#include "board/magia.h"

u64 pieceAttacks[8][64];

namespace {

bool tablasHechas = false;

// Adds square (f + df, r + dr) when it lies on the board.
void Salto(u64& set, int f, int r, int df, int dr) {
    f += df, r += dr;
    if (f >= 0 && f < 8 && r >= 0 && r < 8) set |= u64(1) << (r * 8 + f);
}

// Walks from (f, r) to the edge, adding each square to row `propia` and to the queen's row.
void Rayo(int sq, int df, int dr, int propia) {
    for (int f = (sq & 7) + df, r = (sq >> 3) + dr; f >= 0 && f < 8 && r >= 0 && r < 8; f += df, r += dr) {
        pieceAttacks[propia][sq] |= u64(1) << (r * 8 + f);
        pieceAttacks[dama][sq] |= u64(1) << (r * 8 + f);
    }
}

}  // namespace

void IniciaAtaques() {
    if (tablasHechas) return;
    tablasHechas = true;

    for (int k = 0; k < 8; k++)
        for (int sq = 0; sq < 64; sq++) pieceAttacks[k][sq] = 0;

    static const int caballoF[8] = {1, 2, 2, 1, -1, -2, -2, -1};
    static const int caballoR[8] = {2, 1, -1, -2, -2, -1, 1, 2};
    for (int sq = 0; sq < 64; sq++) {
        int f = sq & 7, r = sq >> 3;
        // Row 1: squares a black pawn attacks; row 7: squares a white pawn attacks.
        Salto(pieceAttacks[peon][sq], f, r, -1, -1);
        Salto(pieceAttacks[peon][sq], f, r, 1, -1);
        Salto(pieceAttacks[7][sq], f, r, -1, 1);
        Salto(pieceAttacks[7][sq], f, r, 1, 1);
        for (int i = 0; i < 8; i++) Salto(pieceAttacks[caballo][sq], f, r, caballoF[i], caballoR[i]);
        for (int df = -1; df <= 1; df++)
            for (int dr = -1; dr <= 1; dr++)
                if (df || dr) {
                    Salto(pieceAttacks[rey][sq], f, r, df, dr);
                    Rayo(sq, df, dr, df && dr ? alfil : torre);
                }
    }
    IniciaMagia();
}

// Sliders first, each exact lookup only when an enemy slider lies on an
// empty-board line through sq; then pawns, knights and the king.
int CDiagrama::Atacada(int sq, int color) const {
    const int them = color ^ 1;
    const u64 occ = ocupadas[blanco] | ocupadas[negro];

    const u64 rq = piezas[torre][them] | piezas[dama][them];
    if ((rq & pieceAttacks[torre][sq]) && (AtaquesTorre(occ, sq) & rq)) return 1;
    const u64 bq = piezas[alfil][them] | piezas[dama][them];
    if ((bq & pieceAttacks[alfil][sq]) && (AtaquesAlfil(occ, sq) & bq)) return 1;
    if (color == blanco) {
        if (pieceAttacks[7][sq] & piezas[peon][negro]) return 1;
    } else {
        if (pieceAttacks[peon][sq] & piezas[peon][blanco]) return 1;
    }
    if (pieceAttacks[caballo][sq] & piezas[caballo][them]) return 1;
    if (pieceAttacks[rey][sq] & piezas[rey][them]) return 1;
    return 0;
}

bool CDiagrama::EsLegal(CJugada j) {
    if (j.desglose.captura == rey) return false;
    const int c = ColorJuegan;
    const CEstadoPrevio antes = Estado();
    Mueve(j);
    const bool atacado = Atacada(PosReyes[c], c);
    DesMueve(j, antes);
    return !atacado;
}
