#include "movegen/perft.h"

#include "board/attacks.h"
#include "board/bitboard.h"
#include "movegen/Sort.h"
#include "movegen/hojas.h"
#include "movegen/jugadas.h"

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

// Below the root no weights are needed, so the generators fill the list
// directly and the picker's stages are skipped.
u64 Cuenta(CDiagrama& d, int profundidad) {
    if (profundidad == 1) return u64(CuentaLegales(d));
    CSort sort(d, modoBusqueda);
    sort.PreparaAtaques();
    sort.tope = sort.GeneraCapturas();
    sort.GeneraTranquilas();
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
