// One chess position with all its redundant forms kept in step: bitboards by
// kind and colour, occupancy by colour, the square array, king squares,
// piece counts, the two running piece-square sums (over board/psq.h) and
// the cached key. Nothing else: move lists, ordering hints and evaluation
// state belong to the libraries above.
#pragma once
#include "board/fen.h"
#include "board/move.h"
#include "board/types.h"

class CDiagrama {
public:
    // --- the position ------------------------------------------------------
    u64 clave;  // pieces and side to move; 0 = not computed yet
    int ColorJuegan;
    u64 ocupadas[2];
    u64 piezas[8][2];  // [kind][colour]; rows 0 and 7 stay empty
    int PosReyes[2];
    int casillas[64];  // piece code colour * 8 + kind, 0 = empty
    int enroques;      // bits of rights lost: 1 a1, 2 h1, 4 white king, 8 black king, 16 a8, 32 h8
    int en_pasant;     // square passed over by the last double push, 0 = none
    s16 pstApertura, pstFinal;  // wrap modulo 2^16
    int numPiezas[16];

    // --- representation ----------------------------------------------------
    CDiagrama();
    void PosicionInicial();
    int board(int sq) const { return casillas[sq]; }
    int TipoEn(int sq) const { return casillas[sq] & 7; }
    int ColorEn(int sq) const { return casillas[sq] ? casillas[sq] / 8 : sin_color; }
    int CuentaPiezas(int color) const {
        return numPiezas[color * 8 + caballo] + numPiezas[color * 8 + alfil] + numPiezas[color * 8 + torre] +
               numPiezas[color * 8 + dama];
    }
    int CuentaPiezasJuegan() const { return CuentaPiezas(ColorJuegan); }

    // --- FEN ----------------------------------------------------------------
    // Returns 1 when the text was taken, 0 when it was refused; a refused text
    // leaves the board as it was and, when motivo is given, points it at a
    // one-line reason.
    int LeeFen(const char* texto, int espejo = 0, const char** motivo = nullptr);
    // Four fields, each followed by a space, into the caller's buffer, which
    // it returns.
    const char* EscribeFen(char (&fen)[LARGO_FEN]) const;

    // --- key ----------------------------------------------------------------
    u64 GetHash();

    // --- make and unmake ----------------------------------------------------
    int Mueve(const CJugada& j);
    int Mueve(int j);
    void DesMueve(const CJugada& j);
    void DesMueve(int j);
    void MueveNulo();
    // The single-piece steps: each keeps bitboards, occupancy, square codes,
    // counts, key and piece-square sums in step. Make and unmake use only these.
    void QuitaPieza(int kind, int color, int sq);
    void PonPieza(int kind, int color, int sq);
    // Moves a piece from desde to the empty square hasta; the counts stay.
    void TrasladaPieza(int kind, int color, int desde, int hasta);

    // --- attacks ------------------------------------------------------------
    // 1 when sq is attacked by a piece of the colour opposite to color.
    int Atacada(int sq, int color) const;
    int EnJaque() const { return Atacada(PosReyes[ColorJuegan], ColorJuegan); }
    int EsLegal(int jugada);
    bool PeonASeptima(const CJugada& j) const;
};
