// Pawn structure. The masks and the scores that depend on the pawns alone
// come from the thread's structure table (eval/estructura.h); what also
// depends on the pieces is added at every evaluation: blocked passers,
// passers in sparse endings, the bishop-pair terms.
#include "eval/terminos.h"
#include "board/bitboard.h"
#include "board/mascaras.h"
#include "eval/estructura.h"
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

void VARIANTE_POPCNT::EvaluaPeones(const CDiagrama& d, CEvaluacion& ev) {
    const u64 WP = d.piezas[peon][blanco], BP = d.piezas[peon][negro];
    ev.ocupacion = d.ocupadas[blanco] | d.ocupadas[negro];

    if ((WP | BP) == 0) {
        ev.noAlcanceBlanco = ev.noAlcanceNegro = ev.ataquePeonBlanco = ev.ataquePeonNegro = 0;
        ev.pasadosBlancos = ev.pasadosNegros = ev.trasPeonBlanco = ev.trasPeonNegro = 0;
        ev.columnasAbiertas = ~u64(0);
        ev.peonesApertura = ev.peonesFinal = 0;
        return;
    }

    const CEstructuraPeones& estructura = EstructuraPeones(WP, BP);
    ev.ataquePeonBlanco = estructura.ataqueBlanco;
    ev.ataquePeonNegro = estructura.ataqueNegro;
    ev.noAlcanceBlanco = estructura.noAlcanceBlanco;
    ev.noAlcanceNegro = estructura.noAlcanceNegro;
    ev.pasadosBlancos = estructura.pasadosBlancos;
    ev.pasadosNegros = estructura.pasadosNegros;
    ev.trasPeonBlanco = estructura.trasBlanco;
    ev.trasPeonNegro = estructura.trasNegro;
    ev.columnasAbiertas = estructura.abiertas;
    int mg = estructura.mg, eg = estructura.eg;

    int n = popCount(ev.pasadosBlancos & (ev.ocupacion >> 8)) - popCount(ev.pasadosNegros & (ev.ocupacion << 8));
    mg += n * parametros.pasadoBloqueado.mg;
    eg += n * parametros.pasadoBloqueado.eg;

    if (ev.pocasPiezas) {
        const u64 reyes = d.piezas[rey][blanco] | d.piezas[rey][negro];
        for (u64 p = ev.pasadosBlancos; p;) {
            int e = popFirstBit(p);
            bool reyDelante = (reyes & RellenoNorte(squareMask[e] << 8)) != 0;
            eg += PasadoEnFinal(e, ev.casillaRey[blanco], ev.casillaRey[negro], reyDelante, d.ColorJuegan == negro,
                                d.CuentaPiezas(negro) > 0);
        }
        // Black's passers through the board turned upside down (square XOR
        // 56), so that ranks and directions read as they do for white.
        for (u64 p = ev.pasadosNegros; p;) {
            int e = popFirstBit(p);
            bool reyDelante = (reyes & RellenoSur(squareMask[e] >> 8)) != 0;
            eg -= PasadoEnFinal(e ^ 56, ev.casillaRey[negro] ^ 56, ev.casillaRey[blanco] ^ 56, reyDelante,
                                d.ColorJuegan == blanco, d.CuentaPiezas(blanco) > 0);
        }
    }

    const PesoPar conPareja = parametros.sinDobladosConPareja, sinPareja = parametros.sinDobladosSinPareja;
    if (estructura.sinDobladosBlancos) {
        if (ev.alfilesBlancos == 2)
            mg += conPareja.mg, eg += conPareja.eg;
        else
            mg -= sinPareja.mg, eg -= sinPareja.eg;
    }
    if (estructura.sinDobladosNegros) {
        if (ev.alfilesNegros == 2)
            mg -= conPareja.mg, eg -= conPareja.eg;
        else
            mg += sinPareja.mg, eg += sinPareja.eg;
    }

    ev.peonesApertura = mg;
    ev.peonesFinal = eg;
}
