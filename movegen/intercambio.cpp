// Exchange estimates by counting: how many pieces of each side bear on a
// square, pieces lined up behind a first attacker included, and the value of
// the cheapest enemy attacker. Cheaper than playing the exchange out, and
// good enough to order moves.
#include "board/attacks.h"
#include "board/bitboard.h"
#include "board/magia.h"
#include "movegen/Sort.h"

// The king's value is out of reach of any exchange, so no rule ever trades it.
const int valorPieza[7] = {0, 100, 300, 300, 500, 900, 999999};

// Every count starts from the target square's own lines over the board's
// occupancy: a slider attacks the square exactly when it stands on them.
// Behind a first attacker only two things are checked: the second piece
// reaches the first one's square, and the target lies on one of its
// empty-board lines. Whether the three squares share a line is not.
int CSort::CuentaAtacantes(int casilla, int color, u64 diagonales, u64 lineas) const {
    const int c = color;
    const u64 occ = ocupadas[blanco] | ocupadas[negro];
    const u64 alfiles = piezas[alfil][c], torres = piezas[torre][c], damas = piezas[dama][c];
    // Who may stand behind: the pieces on the target's empty-board lines.
    const u64 damasDetras = damas & pieceAttacks[dama][casilla];
    const u64 torresDetras = torres & pieceAttacks[torre][casilla];
    const u64 alfilesDetras = alfiles & pieceAttacks[alfil][casilla];

    // Pawns of c attack the square from diagonally below (white) or above
    // (black): the squares a pawn of the other colour on it would attack.
    int cuenta = popCountSparse(pieceAttacks[caballo][casilla] & piezas[caballo][c]) +
                 popCountSparse(pieceAttacks[c == blanco ? peon : 7][casilla] & piezas[peon][c]) +
                 ((pieceAttacks[rey][casilla] & piezas[rey][c]) != 0);
    for (u64 a = diagonales & alfiles; a;) {
        const int primero = popFirstBit(a);
        cuenta++;
        if (damasDetras) cuenta += popCountSparse(AtaquesDama(occ, primero) & damasDetras);
    }
    for (u64 a = lineas & torres; a;) {
        const int primero = popFirstBit(a);
        cuenta++;
        if (damasDetras) cuenta += popCountSparse(AtaquesDama(occ, primero) & damasDetras);
        if (torresDetras) cuenta += popCountSparse(AtaquesTorre(occ, primero) & torresDetras);
    }
    for (u64 a = (diagonales | lineas) & damas; a;) {
        const int primero = popFirstBit(a);
        cuenta++;
        if (alfilesDetras) cuenta += popCountSparse(AtaquesAlfil(occ, primero) & alfilesDetras);
        if (torresDetras) cuenta += popCountSparse(AtaquesTorre(occ, primero) & torresDetras);
    }
    return cuenta;
}

int CSort::MenorAtacante(int casilla, u64 diagonales, u64 lineas) const {
    const int o = ColorJuegan ^ 1;
    if (pieceAttacks[ColorJuegan == blanco ? 7 : peon][casilla] & piezas[peon][o]) return valorPieza[peon];
    if (pieceAttacks[caballo][casilla] & piezas[caballo][o]) return valorPieza[caballo];
    if (diagonales & piezas[alfil][o]) return valorPieza[alfil];
    if (lineas & piezas[torre][o]) return valorPieza[torre];
    if ((diagonales | lineas) & piezas[dama][o]) return valorPieza[dama];
    return kSinAtacante;
}

int CSort::Balance(int casilla, u64 diagonales, u64 lineas) const {
    return CuentaAtacantes(casilla, ColorJuegan, diagonales, lineas) -
           CuentaAtacantes(casilla, ColorJuegan ^ 1, diagonales, lineas);
}

int CSort::Atacantes(int casilla, int color) const {
    const u64 occ = ocupadas[blanco] | ocupadas[negro];
    return CuentaAtacantes(casilla, color, AtaquesAlfil(occ, casilla), AtaquesTorre(occ, casilla));
}

int CSort::MenorAtacante(int casilla) const {
    const u64 occ = ocupadas[blanco] | ocupadas[negro];
    return MenorAtacante(casilla, AtaquesAlfil(occ, casilla), AtaquesTorre(occ, casilla));
}

bool CSort::CapturaBuena(CJugada* jugada) {
    const CDesglose& j = jugada->desglose;
    const int o = ColorJuegan ^ 1;
    const int d = j.hasta;
    const u64 b = squareMask[d];
    if (j.corona == ninguna && j.captura == ninguna) return false;
    // A cheaper piece taking a dearer one wins material whatever follows;
    // knight and bishop count as equal (a bishop taking a knight never
    // passes the kind order, so only the knight needs excluding).
    if (j.pieza < j.captura && !(j.pieza == caballo && j.captura == alfil)) return true;
    // Every rule left looks at who bears on the square.
    const u64 occ = ocupadas[blanco] | ocupadas[negro];
    const u64 diagonales = AtaquesAlfil(occ, d), lineas = AtaquesTorre(occ, d);
    auto atacada = [&](int color) { return (ataquesPeon[color] & b) || AtacantesSinPeones(d, color, diagonales, lineas); };
    if (j.corona == dama && !atacada(o)) return true;
    // An undefended victim. A promotion onto an empty square has none and is
    // left to the count below.
    const int v = ColorEn(d);
    if (v != sin_color && !atacada(v)) return true;
    const int a = valorPieza[j.captura];
    const int p = valorPieza[j.pieza];
    if (a > p) return false;
    if (a == p) return Balance(d, diagonales, lineas) > 0;
    return MenorAtacante(d, diagonales, lineas) >= p && Balance(d, diagonales, lineas) > 0;
}

bool CSort::EsSegura(CJugada jugada) {
    PreparaRival();
    const CDesglose& j = jugada.desglose;
    const int s = ColorJuegan;
    const int o = s ^ 1;
    const int d = j.hasta;
    if (!((ataques[o][0][0] | ataquesPeon[o]) & squareMask[d])) return true;
    const u64 occ = ocupadas[blanco] | ocupadas[negro];
    const u64 diagonales = AtaquesAlfil(occ, d), lineas = AtaquesTorre(occ, d);
    if (MenorAtacante(d, diagonales, lineas) < valorPieza[j.pieza]) return false;
    const int diferencia = Balance(d, diagonales, lineas);
    if (j.pieza != peon) return diferencia > 0;
    // A white pawn stepping onto a contested square is refused outright, a
    // black one needs no more than equal numbers.
    const int paso = d - int(j.desde);
    if (paso == 8) return false;
    if (paso == -8) return diferencia >= 0;
    return true;
}
