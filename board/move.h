// The 32-bit move word and its coordinate text.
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

// Low 23 bits: the move proper, without its ordering weight.
const u32 kMascaraJugada = 0x7FFFFF;

inline u32 PesoDe(u32 w) { return w >> 23; }
inline u32 ConPeso(u32 w, u32 peso) { return (w & kMascaraJugada) | (peso << 23); }

// Builds a word from its fields; peso 0.
inline u32 HazJugada(int desde, int hasta, int pieza, int captura = 0, int corona = 0, int alpaso = 0,
                     int jaque = 0) {
    return u32(desde) | (u32(hasta) << 6) | (u32(corona) << 12) | (u32(alpaso) << 15) | (u32(captura) << 16) |
           (u32(jaque) << 19) | (u32(pieza) << 20);
}

// Four square characters, a promotion letter and the terminator.
const int kLargoTextoJugada = 6;

// Coordinate text (e2e4, e7e8q) into the caller's buffer, which it returns.
const char* TextoJugada(CJugada jugada, char (&texto)[kLargoTextoJugada]);

// True for a capture, a check or a promotion.
inline bool EsTactica(CJugada jugada) { return (jugada.jugada & 0x000F7000) != 0; }
