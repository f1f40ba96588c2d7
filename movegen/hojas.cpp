// The perft leaf count: through the generators' list where the attack sets
// cannot give it (in check, Chess960), and the dispatch to the copy of the
// count from attack sets that the processor can run.
#include "movegen/hojas.h"

#include "board/attacks.h"
#include "board/bitboard.h"
#include "board/entre.h"
#include "movegen/Sort.h"
#include "movegen/hojas_bits.h"

u64 Clavadas(const CDiagrama& d, int s) {
    const int o = s ^ 1;
    const int rey = d.PosReyes[s];
    const u64 ocupacion = d.ocupadas[blanco] | d.ocupadas[negro];
    u64 clavadas = 0;
    u64 tiradores = ((d.piezas[torre][o] | d.piezas[dama][o]) & pieceAttacks[torre][rey]) |
                    ((d.piezas[alfil][o] | d.piezas[dama][o]) & pieceAttacks[alfil][rey]);
    while (tiradores) {
        const u64 medio = entre[rey][popFirstBit(tiradores)] & ocupacion;
        if (!(medio & (medio - 1))) clavadas |= medio & d.ocupadas[s];
    }
    return clavadas;
}

int CuentaLegalesConLista(CDiagrama& d) {
    CSort sort(d, modoBusqueda);
    sort.GeneraTodas();
    // Out of check, a king step the generator allows is legal unless a pawn
    // guards the square, castling has been checked in full, and a piece
    // that is not pinned cannot uncover its king: only pinned pieces and en
    // passant go through the board.
    const int s = d.ColorJuegan, o = s ^ 1;
    const bool enJaque = (sort.AtacadasRival() & squareMask[d.PosReyes[s]]) != 0;
    const u64 dudosas = enJaque ? ~u64(0) : Clavadas(d, s);
    const u64 guardadasPorPeon = sort.AtaquesPeon(o);
    const CJugada* lista = sort.Lista();
    const int n = sort.Tope();
    int total = 0;
    for (int i = 0; i < n; i++) {
        const CJugada w = lista[i];
        const CDesglose& j = w.desglose;
        if (j.captura == rey) continue;
        if (!enJaque && j.pieza == rey) {
            // A Chess960 castling names its rook's square, not the king's.
            total += j.alpaso || !(guardadasPorPeon & squareMask[j.hasta]);
        } else if (j.alpaso || (dudosas & squareMask[j.desde])) {
            total += d.EsLegal(int(w.jugada));
        } else {
            total++;
        }
    }
    return total;
}

#ifdef VARNAK_POPCNT_AT_LOAD
using Cuenta = int (*)(CDiagrama&);
extern "C" Cuenta EligeCuentaLegales() { return EligePorPopcnt<Cuenta>(conPopcnt::CuentaPorBits, sinPopcnt::CuentaPorBits); }
int CuentaLegales(CDiagrama& d) __attribute__((ifunc("EligeCuentaLegales")));
#else
int CuentaLegales(CDiagrama& d) { return VARIANTE_POPCNT::CuentaPorBits(d); }
#endif
