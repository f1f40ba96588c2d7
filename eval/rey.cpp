// King safety: the king on a file without pawns, and its pawn shelter.
#include "eval/terminos.h"
#include "board/mascaras.h"
#include "eval/parametros.h"

namespace {

// Shelter points of the own pawns in front of a king on its first three
// ranks, by the king's file and the pattern of own pawns on its file and
// the two beside it: bits 0-2 the rank ahead (left, ahead, right), bits 3-5
// two ranks ahead. Squares off the board never count.
constexpr int Puntos(int columna, int patron) {
    const int izq1 = patron & 1, frente1 = (patron >> 1) & 1, der1 = (patron >> 2) & 1;
    const int izq2 = (patron >> 3) & 1, frente2 = (patron >> 4) & 1, der2 = (patron >> 5) & 1;
    if (columna == 0) return 4 * (frente1 + der1) + 2 * (frente2 + der2);
    if (columna == 7) return 4 * (frente1 + izq1) + 2 * (frente2 + izq2);
    return 4 * frente1 + 2 * (izq1 + der1 + frente2) + izq2 + der2;
}

struct CTablaEscudo {
    u8 v[8][64];
};

constexpr CTablaEscudo ConstruyeEscudo() {
    CTablaEscudo t{};
    for (int columna = 0; columna < 8; columna++)
        for (int patron = 0; patron < 64; patron++) t.v[columna][patron] = u8(Puntos(columna, patron));
    return t;
}

constexpr CTablaEscudo tablaEscudo = ConstruyeEscudo();

// propios holds the owner's pawns and sq the king, both seen from the
// owner's side (turned upside down for black), so every offset points
// towards the enemy. The three squares of each rank ahead are read in one
// shift; on the edge files the square that wraps round is read but not
// counted.
int Escudo(int sq, u64 propios) {
    const int patron = int((propios >> (sq + 7)) & 7) | int(((propios >> (sq + 15)) & 7) << 3);
    return tablaEscudo.v[sq & 7][patron];
}

// What one side's king is short of, seen from that side: 1 for a file
// without pawns while the enemy has a rook or queen, and the shelter points
// it lacks of ten. Both sides' shortfalls are then weighed at once.
struct CFaltas {
    int abierta, escudo;
};

CFaltas Rey(int sq, u64 propios, u64 peones, bool rivalPesado) {
    const int abierta = rivalPesado && (peones & ColumnaDe(sq)) == 0;
    // Beyond its third rank a king has no shelter at all.
    const int n = (sq >> 3) <= 2 ? Escudo(sq, propios) : 0;
    return {abierta, n < 10 ? 10 - n : 0};
}

}  // namespace

void EvaluaRey(const CDiagrama& d, CEvaluacion& ev) {
    const u64 todosPeones = d.piezas[peon][blanco] | d.piezas[peon][negro];
    bool pesadoNegro = (d.piezas[dama][negro] | d.piezas[torre][negro]) != 0;
    bool pesadoBlanco = (d.piezas[dama][blanco] | d.piezas[torre][blanco]) != 0;

    const CFaltas b = Rey(ev.casillaRey[blanco], d.piezas[peon][blanco], todosPeones, pesadoNegro);
    // A file keeps its pawns when the board turns, so the open-file test may
    // read the unturned pawns with black's turned square.
    const CFaltas n = Rey(ev.casillaRey[negro] ^ 56, __builtin_bswap64(d.piezas[peon][negro]), todosPeones, pesadoBlanco);

    const CParametros& p = parametros;
    const int abiertas = b.abierta - n.abierta, escudo = b.escudo - n.escudo;
    ev.reyApertura = -abiertas * p.reyColumnaAbierta.mg - escudo * p.escudoRey.mg;
    ev.reyFinal = -abiertas * p.reyColumnaAbierta.eg - escudo * p.escudoRey.eg;
}
