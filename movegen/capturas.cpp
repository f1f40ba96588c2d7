// Captures and promotions of the side to move. The order is part of the
// behaviour: equal weights go out in generation order.
#include "board/attacks.h"
#include "board/bitboard.h"
#include "board/magia.h"
#include "board/mascaras.h"
#include "movegen/Sort.h"
#include "movegen/anota.h"

int CSort::GeneraCapturas() {
    const int s = ColorJuegan;
    const int o = s ^ 1;
    const u64 suyas = ocupadas[o];
    int n = indice;

    const u64 jaqueCaballo = CasillasDeJaque(caballo);
    for (int i = 0; i < numCaballos[s]; i++)
        n = Anota(n, posiciones[s][caballo][i], ataques[s][caballo][i] & suyas, caballo, jaqueCaballo);

    // The king never takes on a square an enemy piece guards; a pawn's guard
    // is left to the legality test. Each victim's square is asked on its
    // own: there are seldom any.
    const u64 ocupacion = ocupadas[blanco] | ocupadas[negro];
    u64 tomasRey = ataques[s][rey][0] & suyas;
    for (u64 b = tomasRey; b;) {
        const int t = popFirstBit(b);
        if (AtacantesSinPeones(t, o, AtaquesAlfil(ocupacion, t), AtaquesTorre(ocupacion, t)))
            tomasRey &= ~squareMask[t];
    }
    n = Anota(n, PosReyes[s], tomasRey, rey, 0);

    // Pawns in three passes: captures, en passant, push promotions.
    const u64 peones = piezas[peon][s];
    const u64 jaquePeon = CasillasDeJaque(peon);
    const int filaPeon = s == blanco ? 7 : peon;
    const int ultimaFila = s == blanco ? 7 : 0;
    // Only the pawns that have something to take: those that a pawn of the
    // other colour on a victim's square would attack. They go in square
    // order still, each with its victims in square order.
    const u64 capturadores = s == blanco ? ((suyas & ~kColumnaA) >> 9) | ((suyas & ~kColumnaH) >> 7)
                                         : ((suyas & ~kColumnaH) << 9) | ((suyas & ~kColumnaA) << 7);
    for (u64 bb = peones & capturadores; bb;) {
        const int desde = popFirstBit(bb);
        u64 destinos = pieceAttacks[filaPeon][desde] & suyas;
        while (destinos) {
            const int hasta = popFirstBit(destinos);
            if ((hasta >> 3) == ultimaFila)
                n = AnotaCoronas(n, desde, hasta, TipoEn(hasta));
            else
                lista[n++] = HazJugada(desde, hasta, peon, TipoEn(hasta), 0, 0, Jaque(jaquePeon, hasta));
        }
    }

    const int ep = en_pasant;
    const u32 jaqueAlPaso = Jaque(jaquePeon, ep);
    if (s == blanco && (ep >> 3) == 5) {
        if ((ep & 7) != 0 && (peones & squareMask[ep - 9]))
            lista[n++] = HazJugada(ep - 9, ep, peon, peon, 0, 1, jaqueAlPaso);
        if ((ep & 7) != 7 && (peones & squareMask[ep - 7]))
            lista[n++] = HazJugada(ep - 7, ep, peon, peon, 0, 1, jaqueAlPaso);
    } else if (s == negro && (ep >> 3) == 2) {
        if ((ep & 7) != 0 && (peones & squareMask[ep + 7]))
            lista[n++] = HazJugada(ep + 7, ep, peon, peon, 0, 1, jaqueAlPaso);
        if ((ep & 7) != 7 && (peones & squareMask[ep + 9]))
            lista[n++] = HazJugada(ep + 9, ep, peon, peon, 0, 1, jaqueAlPaso);
    }

    const u64 vacias = ~(ocupadas[blanco] | ocupadas[negro]);
    const u64 septima = s == blanco ? kFila7 : kFila2;
    const int avance = s == blanco ? 8 : -8;
    for (u64 bb = peones & septima; bb;) {
        const int desde = popFirstBit(bb);
        if (vacias & squareMask[desde + avance]) n = AnotaCoronas(n, desde, desde + avance, ninguna);
    }

    const u64 jaqueDama = CasillasDeJaque(dama);
    for (int i = 0; i < numDamas[s]; i++)
        n = Anota(n, posiciones[s][dama][i], ataques[s][dama][i] & suyas, dama, jaqueDama);
    for (int i = 0; i < numTorres[s]; i++)
        n = Anota(n, posiciones[s][torre][i], ataques[s][torre][i] & suyas, torre, lineasTorre);
    for (int i = 0; i < numAlfiles[s]; i++)
        n = Anota(n, posiciones[s][alfil][i], ataques[s][alfil][i] & suyas, alfil, lineasAlfil);
    return n;
}
