#include "movegen/perft.h"

#include "board/attacks.h"
#include "board/bitboard.h"
#include "movegen/Sort.h"
#include "movegen/jugadas.h"
#include "board/entre.h"

namespace {

// Makes the move when it is legal and tells whether it was made; an illegal
// move leaves the board as it was. A word that takes a king is never made:
// the board refuses it, and only a position reached illegally has one.
inline bool Haz(CDiagrama& d, CJugada w, int enroques, int en_pasant) {
    if (w.desglose.captura == rey) return false;
    const int color = d.ColorJuegan;
    d.Mueve(w);
    if (!d.Atacada(d.PosReyes[color], color)) return true;
    d.DesMueve(w);
    d.enroques = enroques;
    d.en_pasant = en_pasant;
    return false;
}

inline void Deshaz(CDiagrama& d, CJugada w, int enroques, int en_pasant) {
    d.DesMueve(w);
    d.enroques = enroques;
    d.en_pasant = en_pasant;
}

// Own pieces that stand alone between the king and an enemy slider.
u64 Clavadas(const CSort& sort, int s, int rey) {
    const int o = s ^ 1;
    const u64 ocupacion = sort.ocupadas[blanco] | sort.ocupadas[negro];
    u64 clavadas = 0;
    u64 atacantes = ((sort.piezas[torre][o] | sort.piezas[dama][o]) & pieceAttacks[torre][rey]) |
                    ((sort.piezas[alfil][o] | sort.piezas[dama][o]) & pieceAttacks[alfil][rey]);
    while (atacantes) {
        const u64 medio = entre[rey][popFirstBit(atacantes)] & ocupacion;
        if (medio && !(medio & (medio - 1))) clavadas |= medio & sort.ocupadas[s];
    }
    return clavadas;
}

// The last ply: the legal moves are only counted, so making one is needed
// only where the answer is not known beforehand. Out of check, a king step
// the generator allows is legal unless a pawn guards the square (no slider
// ray runs through an unattacked king), castling has been checked in full,
// and a piece that is not pinned cannot uncover its king. Checks, pinned
// pieces and en passant go through the board.
u64 CuentaHojas(CDiagrama& d, const CSort& sort) {
    const int s = sort.ColorJuegan, o = s ^ 1;
    const int casillaRey = sort.PosReyes[s];
    const int enroques = d.enroques, en_pasant = d.en_pasant;
    const bool enJaque = ((sort.ataques[o][0][0] | sort.ataquesPeon[o]) & squareMask[casillaRey]) != 0;
    const u64 dudosas = enJaque ? ~u64(0) : Clavadas(sort, s, casillaRey);
    u64 total = 0;
    for (int i = 0; i < sort.tope; i++) {
        const CJugada w = sort.lista[i];
        const CDesglose& j = w.desglose;
        if (j.captura == rey) continue;
        if (!enJaque && j.pieza == rey) {
            // A Chess960 castling names its rook's square, not the king's.
            total += j.alpaso || !(sort.ataquesPeon[o] & squareMask[j.hasta]);
        } else if (j.alpaso || (dudosas & squareMask[j.desde])) {
            if (Haz(d, w, enroques, en_pasant)) {
                total++;
                Deshaz(d, w, enroques, en_pasant);
            }
        } else {
            total++;
        }
    }
    return total;
}

// Below the root no weights are needed, so the generators fill the list
// directly and the picker's stages are skipped.
u64 Cuenta(CDiagrama& d, int profundidad) {
    CSort sort(d, modoBusqueda);
    sort.PreparaAtaques();
    sort.tope = sort.GeneraCapturas();
    sort.GeneraTranquilas();
    if (profundidad == 1) return CuentaHojas(d, sort);
    const int enroques = d.enroques, en_pasant = d.en_pasant;
    u64 total = 0;
    for (int i = 0; i < sort.tope; i++) {
        CJugada w = sort.lista[i];
        if (!Haz(d, w, enroques, en_pasant)) continue;
        total += Cuenta(d, profundidad - 1);
        Deshaz(d, w, enroques, en_pasant);
    }
    return total;
}

}  // namespace

u64 Perft(CDiagrama& diagrama, int profundidad) { return profundidad == 0 ? 1 : Cuenta(diagrama, profundidad); }

int PerftRaiz(CDiagrama& diagrama, int profundidad, CDivision* division) {
    if (profundidad == 0) return 0;
    CListaJugadas lista;
    GeneraJugadas(diagrama, lista);
    const int enroques = diagrama.enroques, en_pasant = diagrama.en_pasant;
    int n = 0;
    for (int i = 0; i < lista.n; i++) {
        CJugada w = lista.jugadas[i];
        if (!Haz(diagrama, w, enroques, en_pasant)) continue;
        division[n].jugada = w;
        division[n].nodos = Perft(diagrama, profundidad - 1);
        n++;
        Deshaz(diagrama, w, enroques, en_pasant);
    }
    return n;
}
