// Castling and the other non-capturing moves of the side to move, appended
// after the captures.
#include "board/attacks.h"
#include "board/bitboard.h"
#include "board/mascaras.h"
#include "movegen/Sort.h"
#include "movegen/anota.h"

namespace {

const int e1 = 4, e8 = 60;

// One castling move: the rights bits that must be clear, the squares that
// must be empty, the rook's corner and the squares the king may not cross or
// reach while attacked.
struct Enroque {
    int color;
    int bits;
    u64 vacias;
    int esquina;
    u64 seguras;
    int rey, destino;
};

const Enroque enroquesPosibles[4] = {
    {blanco, 0x04 | 0x02, 0x60ULL, 7, 0x60ULL, e1, 6},
    {blanco, 0x04 | 0x01, 0x0EULL, 0, 0x0CULL, e1, 2},
    {negro, 0x08 | 0x20, 0x60ULL << 56, 63, 0x60ULL << 56, e8, 62},
    {negro, 0x08 | 0x10, 0x0EULL << 56, 56, 0x0CULL << 56, e8, 58},
};

}  // namespace

int CSort::GeneraTranquilas() {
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
        for (const Enroque& e : enroquesPosibles) {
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
    const u64 septima = s == blanco ? FILA_7 : FILA_2;
    const u64 inicial = s == blanco ? FILA_2 : FILA_7;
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
