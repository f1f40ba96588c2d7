// King safety: the king on a file without pawns, and its pawn shelter.
#include "eval/terminos.h"
#include "board/mascaras.h"
#include "eval/parametros.h"

// Shelter points of the own pawns in front of a king on its first three
// ranks. propios holds the owner's pawns and sq the king, both seen from the
// owner's side (turned upside down for black), so every offset points
// towards the enemy.
static int Escudo(int sq, u64 propios) {
    auto en = [&](int d) { return int((propios >> (sq + d)) & 1); };
    switch (sq & 7) {
    case 0: return 4 * (en(8) + en(9)) + 2 * (en(16) + en(17));
    case 7: return 4 * (en(8) + en(7)) + 2 * (en(16) + en(15));
    default: return 4 * en(8) + 2 * (en(7) + en(9) + en(16)) + en(15) + en(17);
    }
}

// The king's score for one side, seen from that side.
static void Rey(int& mg, int& eg, int sq, u64 propios, u64 peones, bool rivalPesado) {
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
