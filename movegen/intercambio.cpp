// Exchange estimates by counting: how many pieces of each side bear on a
// square, pieces lined up behind a first attacker included, and the value of
// the cheapest enemy attacker. Cheaper than playing the exchange out, and
// good enough to order moves.
#include "board/attacks.h"
#include "board/bitboard.h"
#include "movegen/Sort.h"

int CSort::Atacantes(int casilla, int color) {
    const int c = color;
    const u64 b = squareMask[casilla];
    int cuenta = 0;

    for (int n = 0; n < numCaballos[c]; n++)
        if (ataques[c][caballo][n] & b) cuenta++;

    // Behind a first attacker only two things are checked: the second piece
    // reaches the first one's square, and the target lies on one of its
    // empty-board lines. Whether the three squares share a line is not.
    for (int n = 0; n < numAlfiles[c]; n++) {
        if (!(ataques[c][alfil][n] & b)) continue;
        cuenta++;
        const u64 primero = squareMask[posiciones[c][alfil][n]];
        for (int q = 0; q < numDamas[c]; q++)
            if ((ataques[c][dama][q] & primero) && (pieceAttacks[dama][posiciones[c][dama][q]] & b)) cuenta++;
    }
    for (int n = 0; n < numTorres[c]; n++) {
        if (!(ataques[c][torre][n] & b)) continue;
        cuenta++;
        const u64 primero = squareMask[posiciones[c][torre][n]];
        for (int q = 0; q < numDamas[c]; q++)
            if ((ataques[c][dama][q] & primero) && (pieceAttacks[dama][posiciones[c][dama][q]] & b)) cuenta++;
        for (int r = 0; r < numTorres[c]; r++)
            if ((ataques[c][torre][r] & primero) && (pieceAttacks[torre][posiciones[c][torre][r]] & b)) cuenta++;
    }
    for (int n = 0; n < numDamas[c]; n++) {
        if (!(ataques[c][dama][n] & b)) continue;
        cuenta++;
        const u64 primero = squareMask[posiciones[c][dama][n]];
        for (int a = 0; a < numAlfiles[c]; a++)
            if ((ataques[c][alfil][a] & primero) && (pieceAttacks[alfil][posiciones[c][alfil][a]] & b)) cuenta++;
        for (int r = 0; r < numTorres[c]; r++)
            if ((ataques[c][torre][r] & primero) && (pieceAttacks[torre][posiciones[c][torre][r]] & b)) cuenta++;
    }

    // Pawns of c attack the square from diagonally below (white) or above
    // (black): the squares a pawn of the other colour on it would attack.
    cuenta += popCount(pieceAttacks[c == blanco ? peon : 7][casilla] & piezas[peon][c]);

    if (ataques[c][rey][0] & b) cuenta++;
    return cuenta;
}

int CSort::MenorAtacante(int casilla) {
    const int o = ColorJuegan ^ 1;
    const u64 b = squareMask[casilla];
    if (pieceAttacks[ColorJuegan == blanco ? 7 : peon][casilla] & piezas[peon][o]) return 100;
    for (int n = 0; n < numCaballos[o]; n++)
        if (ataques[o][caballo][n] & b) return 300;
    for (int n = 0; n < numAlfiles[o]; n++)
        if (ataques[o][alfil][n] & b) return 300;
    for (int n = 0; n < numTorres[o]; n++)
        if (ataques[o][torre][n] & b) return 500;
    for (int n = 0; n < numDamas[o]; n++)
        if (ataques[o][dama][n] & b) return 900;
    return 30000;
}

int CSort::Balance(int casilla) { return Atacantes(casilla, ColorJuegan) - Atacantes(casilla, ColorJuegan ^ 1); }

bool CSort::CapturaBuena(CJugada* jugada) {
    const CDesglose& j = jugada->desglose;
    const int o = ColorJuegan ^ 1;
    const int d = j.hasta;
    const u64 b = squareMask[d];
    if (j.corona == ninguna && j.captura == ninguna) return false;
    if (j.corona == dama && !((ataques[o][0][0] | ataquesPeon[o]) & b)) return true;
    // A cheaper piece taking a dearer one wins material whatever follows;
    // knight and bishop count as equal (a bishop taking a knight never
    // passes the kind order, so only the knight needs excluding).
    if (j.pieza < j.captura && !(j.pieza == caballo && j.captura == alfil)) return true;
    // An undefended victim. A promotion onto an empty square has none and is
    // left to the count below.
    const int v = ColorEn(d);
    if (v != sin_color && !((ataques[v][0][0] | ataquesPeon[v]) & b)) return true;
    const int a = valorPieza[j.captura];
    const int p = valorPieza[j.pieza];
    if (a == p) return Balance(d) > 0;
    if (a < p) return MenorAtacante(d) >= p && Balance(d) > 0;
    return false;
}

bool CSort::EsSegura(CJugada jugada) {
    const CDesglose& j = jugada.desglose;
    const int s = ColorJuegan;
    const int o = s ^ 1;
    const int d = j.hasta;
    if (!((ataques[o][0][0] | ataquesPeon[o]) & squareMask[d])) return true;
    if (MenorAtacante(d) < valorPieza[j.pieza]) return false;
    const int diferencia = Atacantes(d, s) - Atacantes(d, o);
    if (j.pieza != peon) return diferencia > 0;
    // A white pawn stepping onto a contested square is refused outright, a
    // black one needs no more than equal numbers.
    const int paso = d - int(j.desde);
    if (paso == 8) return false;
    if (paso == -8) return diferencia >= 0;
    return true;
}
