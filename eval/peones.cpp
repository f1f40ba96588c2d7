// Pawn structure. No pawn cache: everything is rebuilt from the pawn
// bitboards at every evaluation, with whole-board shifts and fills; only
// passed pawns get work of their own.
#include "eval/terminos.h"
#include "board/bitboard.h"
#include "board/mascaras.h"
#include "eval/parametros.h"

// The part of a passed pawn's score that only sparse endings get: king
// distances to the stop square, the rule of the square and king escort.
// Squares and ranks are given as the pawn's owner sees the board, so one
// routine serves both colours; the caller turns the sign for black.
//   e: the pawn, propio/rival: the two kings, all three squares already seen
//     from the owner's side
//   reyDelante: a king of either colour stands ahead of the pawn on its file
//   rivalJuega: the defending side is to move
//   rivalConPiezas: the defender has a knight, bishop, rook or queen
static int PasadoEnFinal(int e, int propio, int rival, bool reyDelante, bool rivalJuega, bool rivalConPiezas) {
    const int unidad = parametros.pasadoImparable;
    const int f = e & 7, r = e >> 3, parada = e + 8;
    int eg = parametros.pasadoDistanciaPropio * Distancia(propio, parada) +
             parametros.pasadoDistanciaRival * Distancia(rival, parada);

    // The defender to move reaches one rank further back and one file
    // further out.
    int m = rivalJuega ? r - 1 : r;
    int filaRival = rival >> 3, columnaRival = rival & 7;
    bool fuera = filaRival < m || columnaRival < f - (7 - m) || columnaRival > f + (7 - m);

    if (fuera) {
        int o = reyDelante ? r - 1 : r;
        eg += unidad * o * o * o;
        if (rivalConPiezas) return eg;
    } else {
        if (rivalConPiezas) return eg;
        int filaPropio = propio >> 3, columnaPropio = propio & 7;
        int lado = columnaPropio - f;
        bool adyacente = lado == 1 || lado == -1;
        if (r == 6 && Distancia(propio, parada) == 1)
            eg += 216 * unidad;
        else if (r == 5 && adyacente && filaPropio == r + 1)
            eg += 125 * unidad;
        else if (r == 4 && adyacente && filaPropio == r + 2)
            eg += 64 * unidad;
    }

    if (reyDelante && propio == parada && f != 0 && f != 7 && r == 6) eg += 125 * unidad;
    return eg;
}

void VARIANTE_EVAL::EvaluaPeones(const CDiagrama& d, CEvaluacion& ev) {
    const u64 WP = d.piezas[peon][blanco], BP = d.piezas[peon][negro];
    ev.ocupacion = d.ocupadas[blanco] | d.ocupadas[negro];

    if ((WP | BP) == 0) {
        ev.noAlcanceBlanco = ev.noAlcanceNegro = ev.ataquePeonBlanco = ev.ataquePeonNegro = 0;
        ev.pasadosBlancos = ev.pasadosNegros = ev.trasPeonBlanco = ev.trasPeonNegro = 0;
        ev.peonesApertura = ev.peonesFinal = 0;
        return;
    }

    ev.ataquePeonBlanco = ((WP & ~COLUMNA_H) << 9) | ((WP & ~COLUMNA_A) << 7);
    ev.ataquePeonNegro = ((BP >> 9) & ~COLUMNA_H) | ((BP >> 7) & ~COLUMNA_A);
    ev.noAlcanceBlanco = ~RellenoNorte(ev.ataquePeonBlanco);
    ev.noAlcanceNegro = ~RellenoSur(ev.ataquePeonNegro);
    ev.pasadosBlancos = WP & ~RellenoSur(BP) & ~RellenoSur(ev.ataquePeonNegro);
    ev.pasadosNegros = BP & ~RellenoNorte(WP) & ~RellenoNorte(ev.ataquePeonBlanco);
    ev.trasPeonBlanco = RellenoSur(WP >> 8);
    ev.trasPeonNegro = RellenoNorte(BP << 8);

    int mg = 0, eg = 0;

    int n = popCount(ev.pasadosBlancos & (ev.ocupacion >> 8)) - popCount(ev.pasadosNegros & (ev.ocupacion << 8));
    mg += n * parametros.pasadoBloqueado.mg;
    eg += n * parametros.pasadoBloqueado.eg;

    const u64 reyes = d.piezas[rey][blanco] | d.piezas[rey][negro];
    const PesoPar base = parametros.pasadoBase, lineal = parametros.pasadoLineal,
                  cuadratico = parametros.pasadoCuadratico;

    for (u64 p = ev.pasadosBlancos; p;) {
        int e = popFirstBit(p);
        int r = e >> 3;
        mg += base.mg + r * lineal.mg + r * r * cuadratico.mg;
        eg += base.eg + r * lineal.eg + r * r * cuadratico.eg;
        if (ev.pocasPiezas) {
            bool reyDelante = (reyes & RellenoNorte(squareMask[e] << 8)) != 0;
            eg += PasadoEnFinal(e, ev.casillaRey[blanco], ev.casillaRey[negro], reyDelante, d.ColorJuegan == negro,
                                d.CuentaPiezas(negro) > 0);
        }
    }
    // Black's passers through the board turned upside down (square XOR 56),
    // so that ranks and directions read as they do for white.
    for (u64 p = ev.pasadosNegros; p;) {
        int e = popFirstBit(p);
        int r = 7 - (e >> 3);
        mg -= base.mg + r * lineal.mg + r * r * cuadratico.mg;
        eg -= base.eg + r * lineal.eg + r * r * cuadratico.eg;
        if (ev.pocasPiezas) {
            bool reyDelante = (reyes & RellenoSur(squareMask[e] >> 8)) != 0;
            eg -= PasadoEnFinal(e ^ 56, ev.casillaRey[negro] ^ 56, ev.casillaRey[blanco] ^ 56, reyDelante,
                                d.ColorJuegan == blanco, d.CuentaPiezas(blanco) > 0);
        }
    }

    // A backward pawn cannot be defended by its neighbours and cannot safely
    // advance; with a single pawn on a side the notion means nothing.
    if (ev.peonesBlancos > 1 && ev.peonesNegros > 1) {
        const u64 libres = ~(WP | BP);
        u64 retrasadosB = WP & (FILA_2 | FILA_3 | FILA_4) & ~ev.ataquePeonNegro & ~ev.pasadosBlancos &
                          ~ev.ataquePeonBlanco & ((ev.ataquePeonNegro & ev.noAlcanceBlanco & libres) >> 8);
        u64 retrasadosN = BP & (FILA_7 | FILA_6 | FILA_5) & ~ev.ataquePeonBlanco & ~ev.pasadosNegros &
                          ~ev.ataquePeonNegro & ((ev.ataquePeonBlanco & ev.noAlcanceNegro & libres) << 8);
        int nb = popCount(retrasadosB) - popCount(retrasadosN);
        mg -= nb * parametros.peonRetrasado.mg;
        eg -= nb * parametros.peonRetrasado.eg;
    }

    int dw = popCount(WP & ev.trasPeonBlanco), db = popCount(BP & ev.trasPeonNegro);
    mg += (dw - db) * parametros.peonDoblado.mg;
    eg += (dw - db) * parametros.peonDoblado.eg;
    const PesoPar conPareja = parametros.sinDobladosConPareja, sinPareja = parametros.sinDobladosSinPareja;
    if (dw == 0) {
        if (ev.alfilesBlancos == 2)
            mg += conPareja.mg, eg += conPareja.eg;
        else
            mg -= sinPareja.mg, eg -= sinPareja.eg;
    }
    if (db == 0) {
        if (ev.alfilesNegros == 2)
            mg -= conPareja.mg, eg -= conPareja.eg;
        else
            mg += sinPareja.mg, eg += sinPareja.eg;
    }

    // A file is marked by a pawn on its third rank or beyond (from its own
    // side), read off the second-rank squares behind the pawns.
    u32 marcadasB = u32(ev.trasPeonBlanco >> 8) & 0xFF, marcadasN = u32(ev.trasPeonNegro >> 48) & 0xFF;
    u32 aisladasB = marcadasB & ~((marcadasB << 1) | (marcadasB >> 1));
    u32 aisladasN = marcadasN & ~((marcadasN << 1) | (marcadasN >> 1));
    int ni = popCount(aisladasB) - popCount(aisladasN);
    mg -= ni * parametros.columnaAislada.mg;
    eg -= ni * parametros.columnaAislada.eg;

    int nf = popCount(WP & ~ev.pasadosBlancos & ~ev.trasPeonBlanco) -
             popCount(BP & ~ev.pasadosNegros & ~ev.trasPeonNegro);
    mg += nf * parametros.peonFrontal.mg;
    eg += nf * parametros.peonFrontal.eg;

    ev.peonesApertura = mg;
    ev.peonesFinal = eg;
}
