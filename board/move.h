// The 32-bit move word: its layout, as bit fields and as masks, and its
// coordinate text.
#pragma once
#include "board/types.h"

// Bit fields from bit 0 upwards. GCC and Clang lay bit fields out from the
// least significant bit on every Linux target, which the tests pin down.
struct CDesglose {
    u32 desde : 6;
    u32 hasta : 6;
    u32 corona : 3;
    u32 alpaso : 1;
    u32 captura : 3;
    u32 jaque : 1;
    u32 pieza : 3;
    u32 peso : 9;
};

union CJugada {
    u32 jugada;
    CDesglose desglose;

    // Trivial, so the move lists of a picker are not cleared at every node.
    CJugada() = default;
    CJugada(u32 w) : jugada(w) {}
    operator u32() const { return jugada; }
};
static_assert(sizeof(CJugada) == 4, "a move is one 32-bit word");

// The same layout as numbers, for code that reads or builds whole words:
// the lowest bit of each field, and the field's bits in place.
const int kBitDesde = 0, kBitHasta = 6, kBitCorona = 12, kBitAlPaso = 15, kBitCaptura = 16, kBitJaque = 19,
          kBitPieza = 20, kBitPeso = 23;
const u32 kMascaraDesde = 0x3Fu << kBitDesde;
const u32 kMascaraHasta = 0x3Fu << kBitHasta;
const u32 kMascaraCorona = 0x7u << kBitCorona;
const u32 kMascaraAlPaso = 0x1u << kBitAlPaso;
const u32 kMascaraCaptura = 0x7u << kBitCaptura;
const u32 kMascaraJaque = 0x1u << kBitJaque;
const u32 kMascaraPieza = 0x7u << kBitPieza;
const u32 kMascaraPeso = 0x1FFu << kBitPeso;

// The move proper, without its ordering weight.
const u32 kMascaraJugada = ~kMascaraPeso;
// Squares and promotion: what names a move in its position (the rest says
// what the move does, and how the picker rated it).
const u32 kNombreJugada = kMascaraDesde | kMascaraHasta | kMascaraCorona;

inline u32 PesoDe(u32 w) { return w >> kBitPeso; }
inline u32 ConPeso(u32 w, u32 peso) { return (w & kMascaraJugada) | (peso << kBitPeso); }

// Builds a word from its fields; peso 0.
inline u32 HazJugada(int desde, int hasta, int pieza, int captura = 0, int corona = 0, int alpaso = 0,
                     int jaque = 0) {
    return (u32(desde) << kBitDesde) | (u32(hasta) << kBitHasta) | (u32(corona) << kBitCorona) |
           (u32(alpaso) << kBitAlPaso) | (u32(captura) << kBitCaptura) | (u32(jaque) << kBitJaque) |
           (u32(pieza) << kBitPieza);
}

// A pawn or a piece other than the king moving or taking, without promotion
// or en passant: the word the light make handles by itself
// (board/mueve_ligera.h).
inline bool EsComun(CJugada w) {
    return (w.jugada & (kMascaraCorona | kMascaraAlPaso)) == 0 && w.desglose.pieza != rey;
}

// Four square characters, a promotion letter and the terminator.
const int kLargoTextoJugada = 6;

// Coordinate text (e2e4, e7e8q) into the caller's buffer, which it returns.
const char* TextoJugada(CJugada jugada, char (&texto)[kLargoTextoJugada]);

// True for a capture, a check or a promotion.
inline bool EsTactica(CJugada jugada) {
    return (jugada.jugada & (kMascaraCorona | kMascaraCaptura | kMascaraJaque)) != 0;
}
