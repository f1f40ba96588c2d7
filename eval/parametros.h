// The evaluation weights and the shape of the piece-square tables. Every
// weight is a middle-game / endgame pair unless it is a single endgame value.
#pragma once
#include "board/types.h"

struct PesoPar {
    s16 mg, eg;
};

// Four weights that shape one piece-square table of one phase.
struct FormaTabla {
    s16 base, pesoColumna, pesoFila, pesoAvance;
};

struct CParametros {
    int32_t perfilColumna[8];
    int32_t perfilFila[8];
    int32_t perfilAvance[8];

    // evaluation weights (59 values)
    PesoPar parejaAlfiles, parejaCaballos, parejaTorres;
    PesoPar pasadoBloqueado, pasadoCuadratico, pasadoBase, pasadoLineal;
    s16 pasadoDistanciaRival, pasadoDistanciaPropio, pasadoImparable;
    PesoPar peonRetrasado, peonDoblado, sinDobladosConPareja, sinDobladosSinPareja, columnaAislada, peonFrontal;
    PesoPar movilidadCaballo, puestoCaballo, movilidadAlfil, movilidadDama, damaHaciaSeptima, damaSeptima;
    PesoPar movilidadTorre, torreAbierta, torreAbiertaRey, torreSemiabierta, torreSemiabiertaRey, torreEncerrada,
        torreSeptima;
    PesoPar reyColumnaAbierta, escudoRey;

    // piece-square shape (94 values): [kind - 1][phase]
    FormaTabla forma[6][2];
    PesoPar alfilDiagonalLarga, caballoEsquina, peonD4E4, peonD3E3, peonC4F4, peonD5E5, peonC5F5;
    s16 diagonalAlfilA[8], diagonalAlfilB[8], diagonalDamaA[8], diagonalDamaB[8];
};

extern const CParametros parametros;
