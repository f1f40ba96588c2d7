// Slider attacks by one table lookup. The occupancy of the squares that can
// block a rook or a bishop on sq (its lines without their last square) is
// turned into an index into that square's part of a shared table: by a
// 64-bit multiplication and a shift ("magic" multipliers, found once by a
// seeded search and checked by the board tests), or, where the build has
// BMI2, by gathering those bits (PEXT). On a 32-bit target the
// multiplication is slower but just as exact. The line lookups of
// board/bitboard.h stay: they need no table and are the reference the
// lookups here are tested against.
#pragma once
#include "board/types.h"

#if defined(__BMI2__) && defined(__x86_64__)
#include <immintrin.h>
#define VARNAK_PEXT 1
#endif

struct CMagia {
    const u64* ataques;  // this square's part of the table
    u64 mascara;         // the squares that can block, edges of each line left out
    u64 multiplicador;
    u32 desplazamiento;  // 64 minus the bits of mascara
};

extern CMagia magiaTorre[64];
extern CMagia magiaAlfil[64];

// The multipliers of the stored constants, for the test that finds them again.
extern const u64 kMultiplicadorTorre[64];
extern const u64 kMultiplicadorAlfil[64];

// Fills the table and the entries; IniciaAtaques calls it, once a process.
void IniciaMagia();

inline u32 IndiceMagia(const CMagia& m, u64 ocupacion) {
#ifdef VARNAK_PEXT
    return u32(_pext_u64(ocupacion, m.mascara));
#else
    return u32(((ocupacion & m.mascara) * m.multiplicador) >> m.desplazamiento);
#endif
}

// Every square a rook, bishop or queen on sq attacks: along each line up to
// and including the first occupied square. The bit of sq in ocupacion makes
// no difference.
inline u64 AtaquesTorre(u64 ocupacion, int sq) {
    const CMagia& m = magiaTorre[sq];
    return m.ataques[IndiceMagia(m, ocupacion)];
}
inline u64 AtaquesAlfil(u64 ocupacion, int sq) {
    const CMagia& m = magiaAlfil[sq];
    return m.ataques[IndiceMagia(m, ocupacion)];
}
inline u64 AtaquesDama(u64 ocupacion, int sq) { return AtaquesTorre(ocupacion, sq) | AtaquesAlfil(ocupacion, sq); }
