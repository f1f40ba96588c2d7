// The perft leaf count from attack sets, in one copy per way of counting
// bits (board/popcnt.h). Out of check, a piece that is not pinned can go to
// every square its attack set offers but its own pieces and the enemy king,
// a pinned one only along its pin; pawn moves come in whole sets, shifted;
// a king step is legal when its square is not attacked (with the king not
// in check, no slider's ray runs through the square it leaves). En passant
// can uncover the king along its rank in ways no pin shows, so it is made.
#include <type_traits>

#include "board/attacks.h"
#include "board/bitboard.h"
#include "board/entre.h"
#include "board/magia.h"
#include "board/mascaras.h"
#include "movegen/enroque_estandar.h"
#include "movegen/hojas.h"
#include "movegen/hojas_bits.h"

namespace {

// Pawn moves counted from their destination sets: a promotion is four moves.
int Peones(u64 destinos, u64 ultimaFila) {
    return popCount(destinos & ~ultimaFila) + (destinos & ultimaFila ? 4 * popCount(destinos & ultimaFila) : 0);
}

}  // namespace

int VARIANTE_POPCNT::CuentaPorBits(CDiagrama& d) {
    if (d.ajedrez960) return CuentaLegalesConLista(d);
    const int s = d.ColorJuegan, o = s ^ 1;
    const int casillaRey = d.PosReyes[s];
    const u64 ocupacion = d.ocupadas[blanco] | d.ocupadas[negro];
    const u64 propias = d.ocupadas[s];
    const u64(&suyas)[8][2] = d.piezas;

    // A check by a knight or a pawn, or by a slider with nothing between;
    // the enemy king beside this one counts as a check too, as it does for
    // the generators (only a position reached illegally has it).
    if ((pieceAttacks[caballo][casillaRey] & suyas[caballo][o]) ||
        (pieceAttacks[s == blanco ? 7 : peon][casillaRey] & suyas[peon][o]) ||
        (pieceAttacks[rey][casillaRey] & suyas[rey][o]))
        return CuentaLegalesConLista(d);
    u64 clavadas = 0;
    u64 linea[64];  // read only for the squares of clavadas
    for (u64 tiradores = ((suyas[torre][o] | suyas[dama][o]) & pieceAttacks[torre][casillaRey]) |
                         ((suyas[alfil][o] | suyas[dama][o]) & pieceAttacks[alfil][casillaRey]);
         tiradores;) {
        const int tirador = popFirstBit(tiradores);
        const u64 medio = entre[casillaRey][tirador] & ocupacion;
        if (!medio) return CuentaLegalesConLista(d);
        if (!(medio & (medio - 1)) && (medio & propias)) {
            clavadas |= medio;
            linea[__builtin_ctzll(medio)] = entre[casillaRey][tirador] | squareMask[tirador];
        }
    }

    // Never onto an own piece, and never onto the enemy king: only a
    // position reached illegally has that word.
    const u64 destinos = ~propias & ~suyas[rey][o];
    int n = 0;
    for (u64 b = suyas[caballo][s] & ~clavadas; b;) n += popCount(pieceAttacks[caballo][popFirstBit(b)] & destinos);
    // A queen's two lines are disjoint and counted in one go. Most positions
    // have no pin, and then no set is cut down to its line.
    auto sliders = [&](auto hayClavadas) {
        auto cuenta = [&](int sq, u64 a) {
            a &= destinos;
            if (hayClavadas && (clavadas & squareMask[sq])) a &= linea[sq];
            return popCount(a);
        };
        int m = 0;
        for (u64 b = suyas[alfil][s]; b;) {
            const int sq = popFirstBit(b);
            m += cuenta(sq, AtaquesAlfil(ocupacion, sq));
        }
        for (u64 b = suyas[torre][s]; b;) {
            const int sq = popFirstBit(b);
            m += cuenta(sq, AtaquesTorre(ocupacion, sq));
        }
        for (u64 b = suyas[dama][s]; b;) {
            const int sq = popFirstBit(b);
            m += cuenta(sq, AtaquesAlfil(ocupacion, sq) | AtaquesTorre(ocupacion, sq));
        }
        return m;
    };
    n += clavadas ? sliders(std::true_type()) : sliders(std::false_type());

    // Pawns: the free ones as whole sets, each pinned one along its pin.
    const u64 vacias = ~ocupacion, victimas = d.ocupadas[o] & ~suyas[rey][o];
    const u64 ultimaFila = s == blanco ? kFila8 : kFila1;
    auto avances = [s](u64 p) { return s == blanco ? p << 8 : p >> 8; };
    auto izquierda = [s](u64 p) { return s == blanco ? (p & ~kColumnaA) << 7 : (p & ~kColumnaA) >> 9; };
    auto derecha = [s](u64 p) { return s == blanco ? (p & ~kColumnaH) << 9 : (p & ~kColumnaH) >> 7; };
    const u64 terceraFila = s == blanco ? kFila3 : kFila6;
    const u64 peones = suyas[peon][s];
    const u64 libres = peones & ~clavadas;
    const u64 uno = avances(libres) & vacias;
    n += Peones(uno, ultimaFila) + popCount(avances(uno & terceraFila) & vacias) +
         Peones(izquierda(libres) & victimas, ultimaFila) + Peones(derecha(libres) & victimas, ultimaFila);
    for (u64 b = peones & clavadas; b;) {
        const int sq = popFirstBit(b);
        const u64 p = squareMask[sq];
        const u64 paso = avances(p) & vacias;
        const u64 a = paso | (avances(paso & terceraFila) & vacias) | ((izquierda(p) | derecha(p)) & victimas);
        n += Peones(a & linea[sq], ultimaFila);
    }

    for (u64 b = pieceAttacks[rey][casillaRey] & destinos; b;) n += !d.Atacada(popFirstBit(b), s);
    // Out of check already: the two squares beside the king are left. Each
    // castling is read from the table as a constant, the empty squares asked
    // first: they are what most often stops it.
    auto enroque = [&](const EnroqueEstandar& e) {
        if ((ocupacion & e.vacias) || (d.enroques & e.bits) || !(suyas[torre][s] & squareMask[e.esquina])) return 0;
        for (u64 b = e.seguras; b;)
            if (d.Atacada(popFirstBit(b), s)) return 0;
        return 1;
    };
    if (s == blanco) {
        if (casillaRey == kE1) n += enroque(kEnroquesEstandar[0]) + enroque(kEnroquesEstandar[1]);
    } else {
        if (casillaRey == kE8) n += enroque(kEnroquesEstandar[2]) + enroque(kEnroquesEstandar[3]);
    }

    const int ep = d.en_pasant;
    if (ep && (ep >> 3) == (s == blanco ? 5 : 2)) {
        // The pawns that could take on ep are those a pawn of the other
        // colour on ep would attack.
        for (u64 b = pieceAttacks[s == blanco ? peon : 7][ep] & peones; b;)
            n += d.EsLegal(int(HazJugada(popFirstBit(b), ep, peon, peon, 0, 1)));
    }
    return n;
}
