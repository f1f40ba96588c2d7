// The per-node move generator and picker. Every search node builds one on
// its own stack frame; it copies the board's bitboards, prepares attack
// information, generates moves in batches and hands out the heaviest first.
#pragma once
#include "board/Diagrama.h"
#include "board/move.h"
#include "board/types.h"

// Value of a piece kind for the exchange tests.
extern const int valorPieza[7];

class CSort {
public:
    u64 ataques[2][8][MAX_POR_TIPO + 1];  // [colour][kind][n]; [c][0][0] = union of c's non-pawn attacks
    u64 ocupadas[2];
    u64 piezas[8][2];
    u64 ataquesPeon[2];
    int posiciones[2][8][MAX_POR_TIPO + 1];
    u64 amenazadas;
    u64 lineasTorre;
    u64 lineasAlfil;
    int modo;
    int etapa;
    CJugada jugadaHash;
    CJugada killer1, killer2;
    int tope;
    int indice;
    int ColorJuegan;
    int enroques;
    int en_pasant;
    int PosReyes[2];
    int numDamas[2], numTorres[2], numCaballos[2], numAlfiles[2];
    CJugada lista[MAX_JUGADAS];

    // modo 0: staged picker for the main search; modo 1: quiescence list.
    CSort(CDiagrama* diagrama, int modo);

    CJugada Siguiente();
    CJugada SiguienteQ();
    void Selecciona();
    void QuitaHash();

    void PreparaAtaques();
    int GeneraCapturas();
    int GeneraTranquilas();
    bool EsValida(CJugada jugada);

    void CalculaPeso(CJugada* lista, int tope);
    void CalculaPesoQ(CJugada* lista, int tope);

    int Atacantes(int casilla, int color);
    int MenorAtacante(int casilla);
    int Balance(int casilla);
    bool CapturaBuena(CJugada* jugada);
    bool EsSegura(CJugada jugada);

    int TipoEn(int sq) const;
    int ColorEn(int sq) const;
};
