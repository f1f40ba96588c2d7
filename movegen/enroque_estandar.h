// The four castlings of standard chess, each with what it needs: the rights
// bits that must be clear, the squares that must be empty, the rook's
// corner and the squares the king may not cross or reach while attacked.
// The generator and the perft leaf count read the same table.
#pragma once
#include "board/types.h"

struct EnroqueEstandar {
    int color;
    int bits;
    u64 vacias;
    int esquina;
    u64 seguras;
    int rey, destino;
};

const int kE1 = 4, kE8 = 60;

// White's two, then black's; the leaf count names each by its index.
constexpr EnroqueEstandar kEnroquesEstandar[4] = {
    {blanco, 0x04 | 0x02, 0x60ULL, 7, 0x60ULL, kE1, 6},
    {blanco, 0x04 | 0x01, 0x0EULL, 0, 0x0CULL, kE1, 2},
    {negro, 0x08 | 0x20, 0x60ULL << 56, 63, 0x60ULL << 56, kE8, 62},
    {negro, 0x08 | 0x10, 0x0EULL << 56, 56, 0x0CULL << 56, kE8, 58},
};
static_assert(kEnroquesEstandar[0].color == blanco && kEnroquesEstandar[1].color == blanco &&
                  kEnroquesEstandar[2].color == negro && kEnroquesEstandar[3].color == negro,
              "white's castlings first, then black's");
