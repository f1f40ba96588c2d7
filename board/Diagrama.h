// Diagrama.h holds the position, CDiagrama: one chess position with all its
// redundant forms kept in step: bitboards by kind and colour, occupancy by
// colour, the square array, king squares, piece counts, the two running
// piece-square sums (over board/psq.h) and the cached key. Nothing else:
// move lists, ordering hints and evaluation state belong to the libraries
// above.
#pragma once
#include "board/enroque.h"
#include "board/fen.h"
#include "board/move.h"
#include "board/types.h"

// What unmaking cannot rebuild from the move word, or should not: the
// castling rights, the en-passant square and the halfmove clock, which the
// word does not hold, and the key and the piece-square sums, which are
// cheaper to put back than to work out again. Taken just before the move is
// made.
struct CEstadoPrevio {
    u64 clave;
    int enroques, en_pasant;
    int reloj50;
    s16 pstApertura, pstFinal;
};

// The halfmove clock as read from a FEN stops here: far past every limit a
// rule sets on it, and far enough from the top of an int that no run of
// moves can wrap it.
const int kMaxReloj50 = 9999;

// What one piece of a colour and kind adds to CDiagrama::firmaMaterial.
inline u64 UnidadFirma(int color, int kind) { return u64(1) << (4 * (color * 8 + kind)); }

// A word taken apart for the light make (board/mueve_ligera.h).
struct CJugadaLigera;

class CDiagrama {
    // Pieces and side to move; 0 = not computed yet. Written only by make,
    // unmake, LeeFen and Clave, which keep it in step with the pieces (read
    // it through ClavePiezas). It stays the first field, so that the board's
    // layout is what the make was measured with.
    u64 clave;

public:
    // --- the position ------------------------------------------------------
    int ColorJuegan;
    u64 ocupadas[2];
    u64 piezas[8][2];  // [kind][colour]; rows 0 and 7 stay empty
    int PosReyes[2];
    int casillas[64];  // piece code colour * 8 + kind, 0 = empty
    // Bits of rights lost (board/enroque.h): 1 and 2 white's long and short
    // rook, 4 white king, 8 black king, 16 and 32 black's rooks.
    int enroques;
    int en_pasant;     // square passed over by the last double push, 0 = none
    s16 pstApertura, pstFinal;  // wrap modulo 2^16
    int numPiezas[16];
    // The same counts packed four bits each, numPiezas[i] at bit 4 * i: one
    // word names the material on the board, for the evaluation to look it
    // up by (no count goes past 10).
    u64 firmaMaterial;

    // The halfmove clock: plies since the last capture or pawn move, as the
    // FEN's fifth field gives it and make and unmake keep it. Castling counts
    // on like any other move; the null move leaves it.
    int Reloj50() const { return reloj50_; }
    // For a board read from a text without the clock (EscribeFen writes
    // none) that stands for a position whose clock is known.
    void FijaReloj50(int plies) { reloj50_ = plies; }

    // --- castling rooks -----------------------------------------------------
    // Chess960: castling rights in the FEN name rook files, castling is the
    // king taking its own rook. Set by the board's owner; LeeFen keeps it.
    bool ajedrez960;
    // [colour][side]: the square of the rook each right castles with, as the
    // FEN gave it (the corners in standard chess and for absent rights); it
    // stays for the game while the rights come and go.
    int TorreEnroque(int color, int lado) const { return torreEnroque[color][lado]; }
    // The rook bit of enroques that a move from the square or a capture on it sets.
    u8 BitTorre(int sq) const { return bitTorre[sq]; }

private:
    // Set together by FijaTorresEnroque, from LeeFen; kept here, where they
    // have always been, so that the board's layout is what the make was
    // measured with.
    int torreEnroque[2][2];
    u8 bitTorre[64];

public:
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
    // The right is held: its bits are clear and its rook stands on its square
    // (a rook taken there sets its bit; one that came back does not clear it).
    bool TieneEnroque(int color, int lado) const {
        return !(enroques & BitsDerecho(color, lado)) && casillas[torreEnroque[color][lado]] == color * 8 + torre;
    }

    // --- FEN ----------------------------------------------------------------
    // Returns 1 when the text was taken, 0 when it was refused (unreadable, or
    // a position no game reaches: the side not to move in check among them);
    // a refused text leaves the board as it was and, when motivo is given,
    // points it at a one-line reason. With ajedrez960 the castling field is read as
    // Shredder-FEN or X-FEN and written as Shredder-FEN ("HAha"); without it
    // rook files are read only where they name standard rights ("HAha" as
    // "KQkq"). The fifth field, when it is a number, is the halfmove clock
    // (up to kMaxReloj50); without one the clock is 0.
    int LeeFen(const char* texto, int espejo = 0, const char** motivo = nullptr);
    // Four fields, each followed by a space, into the caller's buffer, which
    // it returns: the clock is not written.
    const char* EscribeFen(char (&fen)[kLargoFen]) const;

    // The castling word brought to the form a FEN round trip gives: each
    // right is held or wholly lost (all its bits set). Make and unmake only
    // ever add lost bits, so the same rights can stand in different words,
    // and the word is part of the key: an owner that records keys to find
    // repetitions against boards read from FEN calls this after each move.
    void NormalizaEnroques();

    // --- key ----------------------------------------------------------------
    u64 Clave();
    // The cached part of the key Clave adds the rest to; 0 until computed.
    u64 ClavePiezas() const { return clave; }
    // Forgets the cached part: the next Clave works it out from the pieces.
    void DescartaClave() { clave = 0; }

    // --- make and unmake ----------------------------------------------------
    int Mueve(const CJugada& j);
    int Mueve(int j);
    CEstadoPrevio Estado() const { return {clave, enroques, en_pasant, reloj50_, pstApertura, pstFinal}; }
    // Takes back j, made right after antes was taken: the whole board is
    // then as it was, the fields of antes put back rather than rebuilt. The
    // only unmake: the word alone cannot give back the rights, the en-passant
    // square or the clock.
    void DesMueve(const CJugada& j, const CEstadoPrevio& antes);
    void MueveNulo();
    // A make that leaves the key, the piece-square sums and the clock stale
    // on the common word, and its unmake, for a walk that reads none of
    // them (perft). Inline, in board/mueve_ligera.h.
    void MueveLigera(const CJugadaLigera& j);
    void DesMueveLigera(const CJugadaLigera& j, const CEstadoPrevio& antes);
    // The single-piece steps: each keeps bitboards, occupancy, square codes,
    // counts, key and piece-square sums in step. Make and unmake use only these.
    void QuitaPieza(int pieza, int color, int casilla);
    void PonPieza(int pieza, int color, int casilla);
    // Moves a piece from desde to the empty square hasta; the counts stay.
    void TrasladaPieza(int pieza, int color, int desde, int hasta);

    // --- attacks ------------------------------------------------------------
    // 1 when sq is attacked by a piece of the colour opposite to color.
    int Atacada(int sq, int color) const;
    int EnJaque() const { return Atacada(PosReyes[ColorJuegan], ColorJuegan); }
    // Whether j, one of this position's pseudo-legal words, is legal: it
    // leaves the mover's king unattacked. The board is left as it was. A word
    // that takes a king is never legal and never made (only a position reached
    // illegally has one). Every "is this move legal" question asks this.
    bool EsLegal(CJugada j);
    bool PeonASeptima(const CJugada& j) const;

private:
    int reloj50_;

    // Rebuilds the position before j from the word alone, for DesMueve with
    // its state, which then puts back what the word does not hold.
    void DesMueve(const CJugada& j);

    // Make and unmake of a Chess960 castling (board/enroque.h).
    int Enroca960(const CJugada& j);
    void DesEnroca960(const CJugada& j);
    // torreEnroque as given, and bitTorre from it.
    void FijaTorresEnroque(const int (&torres)[2][2]);
};
