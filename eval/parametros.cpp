#include "eval/parametros.h"

static_assert(sizeof(CParametros) >= 3 * 8 * 4 + 153 * 2, "three profiles and 153 weights");

const CParametros parametros = {
    {-3, -1, 1, 3, 3, 1, -1, -3},  // perfilColumna, files a..h
    {-3, -1, 1, 3, 3, 1, -1, -3},  // perfilFila, ranks 1..8
    {0, 1, 2, 3, 4, 5, 6, 7},      // perfilAvance, ranks 1..8

    {20, 29},    // parejaAlfiles
    {5, -8},     // parejaCaballos
    {-27, -22},  // parejaTorres
    {-4, -16},   // pasadoBloqueado
    {4, 1},      // pasadoCuadratico
    {-8, 2},     // pasadoBase
    {-6, 8},     // pasadoLineal
    4,           // pasadoDistanciaRival (endgame)
    -8,          // pasadoDistanciaPropio (endgame)
    1,           // pasadoImparable (endgame)
    {11, 8},     // peonRetrasado
    {-13, -16},  // peonDoblado
    {9, 16},     // sinDobladosConPareja
    {0, -3},     // sinDobladosSinPareja
    {-1, 8},     // columnaAislada
    {5, 11},     // peonFrontal
    {4, 1},      // movilidadCaballo
    {0, 6},      // puestoCaballo
    {3, 3},      // movilidadAlfil
    {0, 2},      // movilidadDama
    {3, 1},      // damaHaciaSeptima
    {3, -1},     // damaSeptima
    {1, 2},      // movilidadTorre
    {22, 14},    // torreAbierta
    {18, -4},    // torreAbiertaRey
    {10, 17},    // torreSemiabierta
    {5, -3},     // torreSemiabiertaRey
    {28, 19},    // torreEncerrada
    {12, 16},    // torreSeptima
    {13, 4},     // reyColumnaAbierta
    {6, -2},     // escudoRey

    {
        {{-9, 3, 1, -1}, {-5, -1, -1, 2}},    // pawn
        {{-2, 4, 4, 4}, {-10, 3, 2, 5}},      // knight
        {{0, 0, 0, 2}, {-25, 1, 1, 0}},       // bishop
        {{-21, 2, -4, 5}, {18, 0, 1, 1}},     // rook
        {{-3, 1, 2, 1}, {-5, 3, -1, 4}},      // queen
        {{0, -3, -5, -8}, {0, 2, 3, 3}},      // king
    },
    {4, -2},   // alfilDiagonalLarga
    {-4, -2},  // caballoEsquina
    {1, -2},   // peonD4E4
    {-4, 2},   // peonD3E3
    {0, 0},    // peonC4F4
    {2, -4},   // peonD5E5
    {1, -1},   // peonC5F5
    {1, -1, -4, 0, 3, 2, -5, 4},    // diagonalAlfilA
    {3, 3, -1, 0, 0, -1, 0, 1},     // diagonalAlfilB
    {4, 3, -1, 0, 0, -1, -7, -6},   // diagonalDamaA
    {0, 2, -1, 0, 0, -3, -2, -4},   // diagonalDamaB
};
