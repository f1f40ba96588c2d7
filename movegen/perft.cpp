#include "movegen/perft.h"

#include "board/attacks.h"
#include "board/bitboard.h"
#include "board/entre.h"
#include "board/magia.h"
#include "board/mascaras.h"
#include "board/mueve_ligera.h"
#include "movegen/Sort.h"
#include "movegen/enroque_estandar.h"
#include "movegen/hojas.h"
#include "movegen/jugadas.h"

namespace {

// The squares whose piece may uncover the mover's king: every square when
// the king is in check, else the own pieces standing alone between the king
// and an enemy slider on its line. A move from any other square, by a piece
// other than the king and not en passant, cannot leave the king attacked.
u64 Dudosas(const CDiagrama& d) {
    const int s = d.ColorJuegan;
    if (d.Atacada(d.PosReyes[s], s)) return ~u64(0);
    return Clavadas(d, s);
}

// The words of a standard-chess position for perft, unweighted and in no
// particular order: the picker's words but for those that take the king,
// and with every king step its generator offers or leaves out, the caller
// testing king moves on the board anyway. Castling is checked in full here.
const int kCoronas[4] = {dama, torre, alfil, caballo};

int GeneraPerft(const CDiagrama& d, u32 (&lista)[kMaxJugadas]) {
    const int s = d.ColorJuegan, o = s ^ 1;
    const int casillaRey = d.PosReyes[s];
    const u64 ocupacion = d.ocupadas[blanco] | d.ocupadas[negro];
    const u64 vacias = ~ocupacion;
    const u64 destinos = ~d.ocupadas[s] & ~d.piezas[rey][o];
    const u64 victimas = d.ocupadas[o] & ~d.piezas[rey][o];
    int n = 0;
    auto anota = [&](int desde, u64 a, int pieza) {
        while (a) {
            const int t = popFirstBit(a);
            lista[n++] = HazJugada(desde, t, pieza, d.casillas[t] & 7);
        }
    };
    for (u64 b = d.piezas[caballo][s]; b;) {
        const int sq = popFirstBit(b);
        anota(sq, pieceAttacks[caballo][sq] & destinos, caballo);
    }
    for (u64 b = d.piezas[alfil][s]; b;) {
        const int sq = popFirstBit(b);
        anota(sq, AtaquesAlfil(ocupacion, sq) & destinos, alfil);
    }
    for (u64 b = d.piezas[torre][s]; b;) {
        const int sq = popFirstBit(b);
        anota(sq, AtaquesTorre(ocupacion, sq) & destinos, torre);
    }
    for (u64 b = d.piezas[dama][s]; b;) {
        const int sq = popFirstBit(b);
        anota(sq, AtaquesDama(ocupacion, sq) & destinos, dama);
    }
    anota(casillaRey, pieceAttacks[rey][casillaRey] & destinos, rey);

    // Pawns by whole sets: each destination set with the step that reached it.
    const u64 peones = d.piezas[peon][s];
    const u64 ultimaFila = s == blanco ? kFila8 : kFila1;
    const int avance = s == blanco ? 8 : -8;
    const u64 uno = (s == blanco ? peones << 8 : peones >> 8) & vacias;
    const u64 dos = (s == blanco ? (uno & kFila3) << 8 : (uno & kFila6) >> 8) & vacias;
    const u64 izquierda = (s == blanco ? (peones & ~kColumnaA) << 7 : (peones & ~kColumnaA) >> 9) & victimas;
    const u64 derecha = (s == blanco ? (peones & ~kColumnaH) << 9 : (peones & ~kColumnaH) >> 7) & victimas;
    auto peonesA = [&](u64 a, int paso) {
        while (a) {
            const int t = popFirstBit(a);
            const int x = d.casillas[t] & 7;
            if (squareMask[t] & ultimaFila) {
                for (int corona : kCoronas) lista[n++] = HazJugada(t - paso, t, peon, x, corona);
            } else {
                lista[n++] = HazJugada(t - paso, t, peon, x);
            }
        }
    };
    peonesA(uno, avance);
    peonesA(dos, 2 * avance);
    peonesA(izquierda, s == blanco ? 7 : -9);
    peonesA(derecha, s == blanco ? 9 : -7);
    const int ep = d.en_pasant;
    if (ep && (ep >> 3) == (s == blanco ? 5 : 2)) {
        for (u64 b = pieceAttacks[s == blanco ? peon : 7][ep] & peones; b;)
            lista[n++] = HazJugada(popFirstBit(b), ep, peon, peon, 0, 1);
    }

    if (casillaRey == (s == blanco ? kE1 : kE8) && !d.Atacada(casillaRey, s)) {
        for (const EnroqueEstandar& e : kEnroquesEstandar) {
            if (e.color != s || (d.enroques & e.bits) || (ocupacion & e.vacias) ||
                !(d.piezas[torre][s] & squareMask[e.esquina]))
                continue;
            bool segura = true;
            for (u64 b = e.seguras; b && segura;) segura = !d.Atacada(popFirstBit(b), s);
            if (segura) lista[n++] = HazJugada(e.rey, e.destino, rey);
        }
    }
    return n;
}

// Below the root no weights are needed, so the generators fill the list
// directly and the picker's stages are skipped.
u64 Cuenta(CDiagrama& d, int profundidad) {
    if (profundidad == 1) return u64(CuentaLegales(d));
    u32 lista[kMaxJugadas];
    int tope;
    if (d.ajedrez960) {
        CSort sort(d, modoBusqueda);
        sort.GeneraTodas();
        tope = sort.Tope();
        for (int i = 0; i < tope; i++) lista[i] = sort.Lista()[i];
    } else {
        tope = GeneraPerft(d, lista);
    }
    const CEstadoPrevio antes = d.Estado();
    const int color = d.ColorJuegan;
    const u64 dudosas = Dudosas(d);
    u64 total = 0;
    for (int i = 0; i < tope; i++) {
        const CJugadaLigera j(lista[i]);
        if (j.captura == rey) continue;
        d.MueveLigera(j);
        if ((!j.comun || (dudosas & squareMask[j.desde])) && d.Atacada(d.PosReyes[color], color)) {
            d.DesMueveLigera(j, antes);
            continue;
        }
        // The leaves' parents count straight away, without a frame of their own.
        total += profundidad == 2 ? u64(CuentaLegales(d)) : Cuenta(d, profundidad - 1);
        d.DesMueveLigera(j, antes);
    }
    return total;
}

}  // namespace

u64 Perft(CDiagrama& diagrama, int profundidad) { return profundidad == 0 ? 1 : Cuenta(diagrama, profundidad); }

int PerftRaiz(CDiagrama& diagrama, int profundidad, CDivision* division) {
    if (profundidad == 0) return 0;
    CListaJugadas lista;
    GeneraJugadas(diagrama, lista);
    const CEstadoPrevio antes = diagrama.Estado();
    int n = 0;
    for (int i = 0; i < lista.n; i++) {
        CJugada w = lista.jugadas[i];
        if (!diagrama.EsLegal(w)) continue;
        diagrama.Mueve(w);
        division[n].jugada = w;
        division[n].nodos = Perft(diagrama, profundidad - 1);
        n++;
        diagrama.DesMueve(w, antes);
    }
    return n;
}
