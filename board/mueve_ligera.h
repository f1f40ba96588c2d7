// The light make and unmake of CDiagrama, inline for perft's inner loop:
// below perft's root nothing reads the key, the piece-square sums or the
// halfmove clock, so the common word (a pawn or a piece other than the king
// moving or taking, no promotion, no en passant) leaves those three as they
// were; every other word goes through Mueve. In between, the board is
// Mueve's in all but those fields; DesMueveLigera, handed the state taken
// before the move, puts back the whole board, those fields included, as
// DesMueve does.
#pragma once
#include "board/Diagrama.h"
#include "board/bitboard.h"

// The word's fields, taken out of it once for both the make and the unmake.
struct CJugadaLigera {
    CJugada jugada;
    int desde, hasta, pieza, captura;
    bool comun;  // EsComun(jugada)
    explicit CJugadaLigera(CJugada w);
};

inline CJugadaLigera::CJugadaLigera(CJugada w)
    : jugada(w),
      desde(int((w.jugada & kMascaraDesde) >> kBitDesde)),
      hasta(int((w.jugada & kMascaraHasta) >> kBitHasta)),
      pieza(int((w.jugada & kMascaraPieza) >> kBitPieza)),
      captura(int((w.jugada & kMascaraCaptura) >> kBitCaptura)),
      comun(EsComun(w)) {}

inline void CDiagrama::MueveLigera(const CJugadaLigera& j) {
    if (!j.comun) {
        // By value, here and in the unmake: handed the address of j's word,
        // the compiler kept all of j in memory and read its fields again
        // after every store into the board (1 to 3 % of perft's speed).
        Mueve(int(j.jugada.jugada));
        return;
    }
    const int c = ColorJuegan, o = c ^ 1, f = j.desde, t = j.hasta, pieza = j.pieza, x = j.captura;
    if (x != ninguna) {
        piezas[x][o] &= ~squareMask[t];
        ocupadas[o] &= ~squareMask[t];
        numPiezas[o * 8 + x]--;
        firmaMaterial -= UnidadFirma(o, x);
        enroques |= bitTorre[t];
    }
    const u64 desdeHasta = squareMask[f] | squareMask[t];
    piezas[pieza][c] ^= desdeHasta;
    ocupadas[c] ^= desdeHasta;
    casillas[f] = 0;
    casillas[t] = c * 8 + pieza;
    en_pasant = 0;
    if (pieza == torre) {
        enroques |= bitTorre[f];
    } else if (pieza == peon && (t ^ f) == 16) {
        // Only a double push changes the rank bits alone by 16 (rank 2 to 4,
        // 7 to 5): every other pawn step changes the file or another bit.
        en_pasant = (f + t) / 2;
    }
    ColorJuegan = o;
}

inline void CDiagrama::DesMueveLigera(const CJugadaLigera& j, const CEstadoPrevio& antes) {
    if (!j.comun) {
        const CJugada copia = j.jugada;
        DesMueve(copia, antes);
        return;
    }
    const int o = ColorJuegan, c = o ^ 1, f = j.desde, t = j.hasta, pieza = j.pieza, x = j.captura;
    const u64 desdeHasta = squareMask[f] | squareMask[t];
    piezas[pieza][c] ^= desdeHasta;
    ocupadas[c] ^= desdeHasta;
    casillas[f] = c * 8 + pieza;
    casillas[t] = 0;
    if (x != ninguna) {
        piezas[x][o] |= squareMask[t];
        ocupadas[o] |= squareMask[t];
        numPiezas[o * 8 + x]++;
        firmaMaterial += UnidadFirma(o, x);
        casillas[t] = o * 8 + x;
    }
    ColorJuegan = c;
    clave = antes.clave;
    enroques = antes.enroques;
    en_pasant = antes.en_pasant;
    pstApertura = antes.pstApertura;
    pstFinal = antes.pstFinal;
}
