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

// The king's score for one side, seen from that side.
void Rey(int& mg, int& eg, int sq, u64 propios, u64 peones, bool rivalPesado) {
    const CParametros& p = parametros;
    if (rivalPesado && (peones & ColumnaDe(sq)) == 0) {
        mg -= p.reyColumnaAbierta.mg;
        eg -= p.reyColumnaAbierta.eg;
    }
    // Beyond its third rank a king has no shelter at all.
    int n = (sq >> 3) <= 2 ? Escudo(sq, propios) : 0;
    if (n < 10) {
        mg += (n - 10) * p.escudoRey.mg;
        eg += (n - 10) * p.escudoRey.eg;
    }
}

}  // namespace

void EvaluaRey(const CDiagrama& d, CEvaluacion& ev) {
    const u64 todosPeones = d.piezas[peon][blanco] | d.piezas[peon][negro];
    bool pesadoNegro = (d.piezas[dama][negro] | d.piezas[torre][negro]) != 0;
    bool pesadoBlanco = (d.piezas[dama][blanco] | d.piezas[torre][blanco]) != 0;

    int mgB = 0, egB = 0, mgN = 0, egN = 0;
    Rey(mgB, egB, ev.casillaRey[blanco], d.piezas[peon][blanco], todosPeones, pesadoNegro);
    // A file keeps its pawns when the board turns, so the open-file test may
    // read the unturned pawns with black's turned square.
    Rey(mgN, egN, ev.casillaRey[negro] ^ 56, __builtin_bswap64(d.piezas[peon][negro]), todosPeones, pesadoBlanco);

    ev.reyApertura = mgB - mgN;
    ev.reyFinal = egB - egN;
}
