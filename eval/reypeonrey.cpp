// King and pawn against king: a small rule set instead of the general terms,
// which cannot tell a won pawn ending from a drawn one.
#include "eval/terminos.h"

int EvaluaReyPeonRey(const CDiagrama& d, const CEvaluacion& ev) {
    const int fuerte = d.piezas[peon][blanco] ? blanco : negro;
    const int p = __builtin_ctzll(d.piezas[peon][fuerte]);
    const int pf = p & 7, pr = p >> 3;
    const int defensor = ev.casillaRey[fuerte ^ 1];
    const int df = defensor & 7, dr = defensor >> 3;
    const int sk = ev.casillaRey[fuerte];
    const int rel = fuerte == blanco ? pr : 7 - pr;
    const bool fuerteJuega = d.ColorJuegan == fuerte;
    int g = 100;

    // The rule of the square: the defender to move reaches one rank and one
    // file further.
    bool fuera;
    if (fuerte == blanco && fuerteJuega)
        fuera = dr < pr || df < pf - (7 - pr) || df > pf + (7 - pr);
    else if (fuerte == blanco)
        fuera = dr < pr - 1 || df < pf - (8 - pr) || df > pf + (8 - pr);
    else if (fuerteJuega)
        fuera = dr > pr || df < pf - pr || df > pf + pr;
    else
        fuera = dr > pr + 1 || df < pf - (pr + 1) || df > pf + (pr + 1);
    if (fuera) g += 600;

    // The defending king right in front of a pawn not yet on its sixth rank.
    if (fuerte == blanco && pr <= 5 && defensor == p + 8) return 0;
    if (fuerte == negro && pr >= 2 && defensor == p - 8) return 0;

    const int avance = fuerte == blanco ? 8 : -8;
    if (pf == 0) {
        if (sk == (fuerte == blanco ? 49 : 9)) g += 600;  // b7 / b2
    } else if (pf == 7) {
        if (sk == (fuerte == blanco ? 54 : 14)) {  // g7 / g2
            g += 600 + 20 * rel;
            return fuerteJuega ? g : -g;
        }
    } else {
        if (sk == p + 2 * avance - 1 || sk == p + 2 * avance || sk == p + 2 * avance + 1) g += 600;
        if (rel >= 4 && (sk == p + avance - 1 || sk == p + avance || sk == p + avance + 1)) g += 600;
        if (rel == 6 && (sk == p - 1 || sk == p + 1)) {
            g += 600 + 20 * rel;
            return fuerteJuega ? g : -g;
        }
    }

    if (g >= 600) g += 20 * rel;
    return fuerteJuega ? g : -g;
}
