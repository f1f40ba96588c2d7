// Rooks: mobility, open and half-open files (more so near the enemy king),
// the rook shut in by its own king (unless it may still castle, in Chess960),
// and the rook on the seventh.
#include "eval/terminos.h"
#include "board/bitboard.h"
#include "board/magia.h"
#include "board/mascaras.h"
#include "eval/parametros.h"

namespace {

struct Suma {
    int mg = 0, eg = 0;
    void Mas(PesoPar w) { mg += w.mg, eg += w.eg; }
    void Menos(PesoPar w) { mg -= w.mg, eg -= w.eg; }
};

const u64 kSqA1 = u64(1) << 0, kSqB1 = u64(1) << 1, kSqC1 = u64(1) << 2;
const u64 kSqF1 = u64(1) << 5, kSqG1 = u64(1) << 6, kSqH1 = u64(1) << 7;

// The corners of one colour's first rank, given as the first rank (shifted
// down to rank 1 for black), where a rook would stand shut in by a king
// (of either colour) beside it: h1 with a king on g1 or f1, a1 with one on
// b1 or c1. The kings on a rank make one byte, so the answer is read from
// a table of every byte rather than tested square by square.
constexpr u64 EsquinasDe(u64 reyesEnFila) {
    return ((reyesEnFila & (kSqG1 | kSqF1)) ? kSqH1 : 0) | ((reyesEnFila & (kSqB1 | kSqC1)) ? kSqA1 : 0);
}

struct CTablaEsquinas {
    u8 v[256];
};

constexpr CTablaEsquinas ConstruyeEsquinas() {
    CTablaEsquinas t{};
    for (int fila = 0; fila < 256; fila++) t.v[fila] = u8(EsquinasDe(u64(fila)));
    return t;
}

constexpr CTablaEsquinas tablaEsquinas = ConstruyeEsquinas();

u64 Esquinas(u64 reyesEnFila) { return tablaEsquinas.v[reyesEnFila & 0xFF]; }

// One rook's score, from its owner's side: files are the same from either
// side, so only what depends on the owner comes per colour.
//   sq: the rook, reyRival: the enemy king, abiertas: the squares of files
//   without pawns, propiosDelante: the squares with an own pawn ahead of them
//   on their file, encerradas: the corners where an own rook is shut in
__attribute__((always_inline)) inline void Torre(Suma& s, int sq, int reyRival, u64 abiertas, u64 propiosDelante,
                                                 u64 encerradas) {
    const CParametros& p = parametros;
    int d = (sq & 7) - (reyRival & 7);
    bool cerca = d >= -1 && d <= 1;
    u64 bit = u64(1) << sq;

    if (abiertas & bit) {
        s.Mas(p.torreAbierta);
        if (cerca) s.Mas(p.torreAbiertaRey);
    } else if ((propiosDelante & bit) == 0) {
        s.Mas(p.torreSemiabierta);
        if (cerca) s.Mas(p.torreSemiabiertaRey);
    } else if (encerradas & bit) {
        s.Menos(p.torreEncerrada);
    }
}

// A Chess960 game may start with the king beside its corner rook, which
// castling then lets out: that rook is not shut in while it may castle. In
// standard chess a king beside the corner has lost its rights, so the set is
// left empty there.
u64 Enrocables(const CDiagrama& d, int color) {
    u64 b = 0;
    if (!d.ajedrez960) return b;
    for (int lado = ladoLargo; lado <= ladoCorto; lado++)
        if (d.TieneEnroque(color, lado)) b |= u64(1) << d.TorreEnroque(color, lado);
    return b;
}

}  // namespace

void VARIANTE_POPCNT::EvaluaTorres(const CDiagrama& d, CEvaluacion& ev) {
    const u64 WR = d.piezas[torre][blanco], BR = d.piezas[torre][negro];
    if ((WR | BR) == 0) {
        ev.torresApertura = ev.torresFinal = 0;
        return;
    }

    const u64 reyes = d.piezas[rey][blanco] | d.piezas[rey][negro];
    const u64 abiertas = ev.columnasAbiertas;
    const u64 encerradasB = Esquinas(reyes & kFila1) & ~Enrocables(d, blanco);
    const u64 encerradasN = (Esquinas(reyes >> 56) << 56) & ~Enrocables(d, negro);

    int movilidad = 0;
    Suma blancas, negras;
    for (u64 t = WR; t;) {
        int sq = popFirstBit(t);
        movilidad += popCount(AtaquesTorre(ev.ocupacion, sq));
        Torre(blancas, sq, ev.casillaRey[negro], abiertas, ev.trasPeonBlanco, encerradasB);
    }
    for (u64 t = BR; t;) {
        int sq = popFirstBit(t);
        movilidad -= popCount(AtaquesTorre(ev.ocupacion, sq));
        Torre(negras, sq, ev.casillaRey[blanco], abiertas, ev.trasPeonNegro, encerradasN);
    }

    int septima = 0;
    if (((d.piezas[peon][negro] & kFila7) || (d.piezas[rey][negro] & kFila8)) && (WR & kFila7)) septima++;
    if (((d.piezas[peon][blanco] & kFila2) || (d.piezas[rey][blanco] & kFila1)) && (BR & kFila2)) septima--;

    const CParametros& p = parametros;
    ev.torresApertura = movilidad * p.movilidadTorre.mg + blancas.mg - negras.mg + septima * p.torreSeptima.mg;
    ev.torresFinal = movilidad * p.movilidadTorre.eg + blancas.eg - negras.eg + septima * p.torreSeptima.eg;
}
