// Castling and the other non-capturing moves of the side to move, appended
// after the captures.
#include "board/attacks.h"
#include "board/bitboard.h"
#include "board/mascaras.h"
#include "movegen/Sort.h"
#include "movegen/anota.h"
#include "movegen/enroque_estandar.h"

int CSort::GeneraTranquilas() {
    PreparaRival();
    const int s = ColorJuegan;
    const int o = s ^ 1;
    const u64 ocupacion = ocupadas[blanco] | ocupadas[negro];
    const u64 vacias = ~ocupacion;
    const u64 atacadas = ataques[o][0][0] | ataquesPeon[o];
    int n = tope;

    const int casillaRey = PosReyes[s];
    const bool enJaque = (atacadas & squareMask[casillaRey]) != 0;
    if (!enJaque && ajedrez960) {
        n = GeneraEnroques960(n);
    } else if (!enJaque) {
        // Rights are taken from the FEN as written, so the king must also
        // stand on its own square: a king elsewhere would be moved from an
        // empty e1.
        for (const EnroqueEstandar& e : kEnroquesEstandar) {
            if (e.color != s || casillaRey != e.rey || (enroques & e.bits) || (ocupacion & e.vacias) ||
                !(piezas[torre][s] & squareMask[e.esquina]) || (atacadas & e.seguras))
                continue;
            lista[n++] = HazJugada(e.rey, e.destino, rey);
        }
    }

    const u64 jaqueCaballo = CasillasDeJaque(caballo), jaqueDama = CasillasDeJaque(dama);
    for (int i = 0; i < numCaballos[s]; i++)
        n = AnotaTranquilas(n, posiciones[s][caballo][i], ataques[s][caballo][i] & vacias, caballo, jaqueCaballo);
    for (int i = 0; i < numAlfiles[s]; i++)
        n = AnotaTranquilas(n, posiciones[s][alfil][i], ataques[s][alfil][i] & vacias, alfil, lineasAlfil);
    for (int i = 0; i < numTorres[s]; i++)
        n = AnotaTranquilas(n, posiciones[s][torre][i], ataques[s][torre][i] & vacias, torre, lineasTorre);
    for (int i = 0; i < numDamas[s]; i++)
        n = AnotaTranquilas(n, posiciones[s][dama][i], ataques[s][dama][i] & vacias, dama, jaqueDama);

    // Pawns on their seventh rank promote and are written by GeneraCapturas.
    const u64 septima = s == blanco ? kFila7 : kFila2;
    const u64 inicial = s == blanco ? kFila2 : kFila7;
    const int avance = s == blanco ? 8 : -8;
    const u64 jaquePeon = CasillasDeJaque(peon);
    for (u64 bb = piezas[peon][s] & ~septima; bb;) {
        const int desde = popFirstBit(bb);
        const int paso = desde + avance;
        if (!(vacias & squareMask[paso])) continue;
        lista[n++] = HazJugada(desde, paso, peon, 0, 0, 0, Jaque(jaquePeon, paso));
        if ((inicial & squareMask[desde]) && (vacias & squareMask[paso + avance]))
            lista[n++] = HazJugada(desde, paso + avance, peon, 0, 0, 0, Jaque(jaquePeon, paso + avance));
    }

    n = AnotaTranquilas(n, casillaRey, ataques[s][rey][0] & vacias & ~ataques[o][0][0], rey, 0);

    int escritas = n - tope;
    tope = n;
    return escritas;
}
