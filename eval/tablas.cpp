// The piece-square tables, generated once from the shape weights of the
// parameter table.
#include "eval/tablas.h"

#include "eval/parametros.h"

namespace {

int Abs(int x) { return x < 0 ? -x : x; }

// The white value of kind k in phase p on the square at file f, rank r.
int ValorBlanco(int p, int k, int f, int r) {
    const CParametros& w = parametros;
    const FormaTabla& t = w.forma[k - 1][p];
    int v = t.base + t.pesoColumna * w.perfilColumna[f] + t.pesoFila * w.perfilFila[r] +
            t.pesoAvance * w.perfilAvance[r];
    int sq = r * 8 + f;
    auto fase = [p](const PesoPar& par) { return p == 0 ? par.mg : par.eg; };
    int d1 = Abs(f - r), d2 = Abs(f + r - 7);

    switch (k) {
        case alfil:
            if (d1 == 0 || d2 == 0) v += fase(w.alfilDiagonalLarga);
            if (p == 0)
                v += w.diagonalAlfilA[d1] + w.diagonalAlfilA[d2] + w.diagonalAlfilB[d1] + w.diagonalAlfilB[d2];
            break;
        case dama:
            if (p == 0) v += w.diagonalDamaA[d1] + w.diagonalDamaA[d2] + w.diagonalDamaB[d1] + w.diagonalDamaB[d2];
            break;
        case caballo:
            if (sq == 0 || sq == 7 || sq == 56 || sq == 63) v += fase(w.caballoEsquina);
            break;
        case peon:
            if (sq == 27 || sq == 28) v += fase(w.peonD4E4);  // d4, e4
            if (sq == 19 || sq == 20) v += fase(w.peonD3E3);  // d3, e3
            if (sq == 26 || sq == 29) v += fase(w.peonC4F4);  // c4, f4
            if (sq == 35 || sq == 36) v += fase(w.peonD5E5);  // d5, e5
            if (sq == 34 || sq == 37) v += fase(w.peonC5F5);  // c5, f5
            break;
    }
    return v;
}

}  // namespace

// White rows 1..6; black row 7 + k holds the negated value of the vertically
// mirrored square, so a symmetrical position sums to 0.
void IniciaTablas() {
    for (int p = 0; p < 2; p++)
        for (int k = peon; k <= rey; k++)
            for (int sq = 0; sq < 64; sq++) {
                int v = ValorBlanco(p, k, sq & 7, sq >> 3);
                tablaPosicional[p][blanco * 7 + k][sq] = s8(v);
                tablaPosicional[p][negro * 7 + k][sq ^ 56] = s8(-v);
            }
}
