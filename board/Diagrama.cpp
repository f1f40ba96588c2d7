// Diagrama.cpp holds CDiagrama's construction and reset, its key, and making
// and unmaking moves, with the piece-square table whose sums it keeps.
// The assertions here stay on in every build: a failed one names this file,
// the function and the condition, and ends the program.
#undef NDEBUG
#include "board/Diagrama.h"

#include <cassert>
#include <cstring>

#include "board/attacks.h"
#include "board/zobrist.h"
#include "board/psq.h"

namespace {

inline s16 Suma(s16 total, int valor) { return s16(int(total) + valor); }

}  // namespace

// The checks every make ends with, written once for its two paths.
#define VK_COMPRUEBA_SALIDA_MUEVE()                  \
    do {                                             \
        assert(board(t) != ninguna);                 \
        assert(board(f) == ninguna);                 \
        assert(en_pasant < 64);                      \
        assert(board(PosReyes[blanco]) == rey);      \
        assert(board(PosReyes[negro]) == rey);       \
    } while (0)

// Filled by the evaluation at start (board/psq.h); the board only reads it.
s8 tablaPosicional[2][14][64];

// Every field starts at zero, so no field of a new board is indeterminate.
CDiagrama::CDiagrama() {
    memset(static_cast<void*>(this), 0, sizeof(*this));
    // The reader looks at the attacks on the kings: the tables come first.
    IniciaAtaques();
    PosicionInicial();
}

void CDiagrama::PosicionInicial() { LeeFen(kFenInicial); }

void CDiagrama::FijaTorresEnroque(const int (&torres)[2][2]) {
    memset(bitTorre, 0, sizeof bitTorre);
    for (int c = 0; c < 2; c++)
        for (int lado = ladoLargo; lado <= ladoCorto; lado++) {
            torreEnroque[c][lado] = torres[c][lado];
            bitTorre[torres[c][lado]] |= u8(kEnroqueTorre[c][lado]);
        }
}

// --- single-piece steps -------------------------------------------------------

void CDiagrama::PonPieza(int pieza, int color, int casilla) {
    const u64 b = u64(1) << casilla;
    piezas[pieza][color] |= b;
    ocupadas[color] |= b;
    clave ^= ClavePieza(casilla, pieza, color);
    numPiezas[color * 8 + pieza]++;
    firmaMaterial += UnidadFirma(color, pieza);
    casillas[casilla] = color * 8 + pieza;
    pstApertura = Suma(pstApertura, tablaPosicional[0][color * 7 + pieza][casilla]);
    pstFinal = Suma(pstFinal, tablaPosicional[1][color * 7 + pieza][casilla]);
}

void CDiagrama::QuitaPieza(int pieza, int color, int casilla) {
    const u64 b = u64(1) << casilla;
    piezas[pieza][color] &= ~b;
    ocupadas[color] &= ~b;
    clave ^= ClavePieza(casilla, pieza, color);
    numPiezas[color * 8 + pieza]--;
    firmaMaterial -= UnidadFirma(color, pieza);
    casillas[casilla] = 0;
    pstApertura = Suma(pstApertura, -tablaPosicional[0][color * 7 + pieza][casilla]);
    pstFinal = Suma(pstFinal, -tablaPosicional[1][color * 7 + pieza][casilla]);
}

void CDiagrama::TrasladaPieza(int pieza, int color, int desde, int hasta) {
    const u64 b = (u64(1) << desde) | (u64(1) << hasta);
    const int fila = color * 7 + pieza;
    piezas[pieza][color] ^= b;
    ocupadas[color] ^= b;
    clave ^= ClavePieza(desde, pieza, color) ^ ClavePieza(hasta, pieza, color);
    casillas[desde] = 0;
    casillas[hasta] = color * 8 + pieza;
    pstApertura = Suma(pstApertura, tablaPosicional[0][fila][hasta] - tablaPosicional[0][fila][desde]);
    pstFinal = Suma(pstFinal, tablaPosicional[1][fila][hasta] - tablaPosicional[1][fila][desde]);
}

// --- key ----------------------------------------------------------------------

u64 CDiagrama::Clave() {
    if (clave == 0) {
        u64 k = 0;
        for (int s = 0; s < 64; s++)
            if (casillas[s]) k ^= ClavePieza(s, casillas[s] & 7, casillas[s] / 8);
        clave = k ^ ClaveTurno(ColorJuegan);
    }
    assert(en_pasant < 64);
    return clave ^ ClaveAlPaso(en_pasant) ^ ClaveEnroque(enroques) ^ (ocupadas[blanco] | ocupadas[negro]);
}

// --- make and unmake ------------------------------------------------------------

// In the checks below, board(sq) is the kind on sq, so a king of either
// colour reads as rey. The name says less than it should, but a failed check
// prints its condition word for word ("board(PosReyes[blanco]) == rey"), and
// those texts are what scripts and bug reports match on: keep it.
int CDiagrama::Mueve(const CJugada& j) {
    auto board = [this](int sq) { return casillas[sq] & 7; };
    const int c = ColorJuegan, opp = c ^ 1;
    const int f = j.desglose.desde, t = j.desglose.hasta, Pieza = j.desglose.pieza, captura = j.desglose.captura,
              corona = j.desglose.corona;

    assert(ColorJuegan == blanco || ColorJuegan == negro);
    assert(Pieza != ninguna);
    assert(captura != rey);
    assert(board(PosReyes[blanco]) == rey);
    assert(board(PosReyes[negro]) == rey);
    assert(en_pasant < 64);

    // The common word, a pawn or a piece other than the king moving or
    // taking, goes the whole way inline; castling, promotions, en passant
    // and king moves take the general path below.
    if (corona == ninguna && !j.desglose.alpaso && Pieza != rey) {
        const u64 desdeHasta = (u64(1) << f) | (u64(1) << t);
        const s8* propiaA = tablaPosicional[0][c * 7 + Pieza];
        const s8* propiaF = tablaPosicional[1][c * 7 + Pieza];
        int sumaA = propiaA[t] - propiaA[f], sumaF = propiaF[t] - propiaF[f];
        u64 k = clave ^ ClavePieza(f, Pieza, c) ^ ClavePieza(t, Pieza, c) ^ ClaveCambioTurno();
        if (captura != ninguna) {
            const u64 b = u64(1) << t;
            piezas[captura][opp] &= ~b;
            ocupadas[opp] &= ~b;
            numPiezas[opp * 8 + captura]--;
            firmaMaterial -= UnidadFirma(opp, captura);
            k ^= ClavePieza(t, captura, opp);
            sumaA -= tablaPosicional[0][opp * 7 + captura][t];
            sumaF -= tablaPosicional[1][opp * 7 + captura][t];
            enroques |= bitTorre[t];
        }
        piezas[Pieza][c] ^= desdeHasta;
        ocupadas[c] ^= desdeHasta;
        casillas[f] = 0;
        casillas[t] = c * 8 + Pieza;
        clave = k;
        pstApertura = Suma(pstApertura, sumaA);
        pstFinal = Suma(pstFinal, sumaF);
        en_pasant = 0;
        reloj50_ = Pieza == peon || captura != ninguna ? 0 : reloj50_ + 1;
        if (Pieza == torre) {
            enroques |= bitTorre[f];
        } else if (Pieza == peon) {
            if (t - f == 16) en_pasant = f + 8;
            if (f - t == 16) en_pasant = f - 8;
        }
        ColorJuegan = opp;
        VK_COMPRUEBA_SALIDA_MUEVE();
        return 1;
    }

    // The captured piece, or the rook of a castling move.
    if (captura != ninguna) {
        if (j.desglose.alpaso)
            QuitaPieza(peon, opp, c == blanco ? t - 8 : t + 8);
        else
            QuitaPieza(captura, opp, t);
    } else if (Pieza == rey) {
        if (j.desglose.alpaso) return Enroca960(j);
        if (f == 4 && t == 6) TrasladaPieza(torre, blanco, 7, 5);
        else if (f == 4 && t == 2) TrasladaPieza(torre, blanco, 0, 3);
        else if (f == 60 && t == 62) TrasladaPieza(torre, negro, 63, 61);
        else if (f == 60 && t == 58) TrasladaPieza(torre, negro, 56, 59);
    }

    // The mover, promoted when the word says so.
    if (corona != ninguna) {
        QuitaPieza(Pieza, c, f);
        PonPieza(corona, c, t);
    } else {
        TrasladaPieza(Pieza, c, f, t);
    }

    // Castling rights, the king's square, the square a double push passed
    // and the clock (castling is no capture: it counts on).
    en_pasant = 0;
    reloj50_ = Pieza == peon || captura != ninguna ? 0 : reloj50_ + 1;
    if (captura != ninguna) enroques |= bitTorre[t];
    switch (Pieza) {
        case rey:
            enroques |= kEnroquesColor[c];
            PosReyes[c] = t;
            break;
        case torre:
            enroques |= bitTorre[f];
            break;
        case peon:
            if (t - f == 16) en_pasant = f + 8;
            if (f - t == 16) en_pasant = f - 8;
            break;
    }

    clave ^= ClaveCambioTurno();
    ColorJuegan = opp;
    VK_COMPRUEBA_SALIDA_MUEVE();
    return 1;
}

int CDiagrama::Mueve(int j) { return Mueve(CJugada(u32(j))); }

// Rebuilds the position before j from the word alone; enroques, en_pasant
// and the clock stay as Mueve left them, for the caller to restore. Out of
// line: inlined into the unmake with its state, which calls it for every
// word but the common one, it made that unmake save registers on the
// common word's path too (a quarter more instructions there).
__attribute__((noinline)) void CDiagrama::DesMueve(const CJugada& j) {
    auto board = [this](int sq) { return casillas[sq] & 7; };
    const int mover = ColorJuegan ^ 1, opp = ColorJuegan;
    const int f = j.desglose.desde, t = j.desglose.hasta, k = j.desglose.pieza, x = j.desglose.captura,
              corona = j.desglose.corona;

    assert(en_pasant < 64);
    assert(j.desglose.captura != rey);

    if (k == rey && j.desglose.alpaso) {
        DesEnroca960(j);
        return;
    }
    if (corona != ninguna) {
        QuitaPieza(corona, mover, t);
        PonPieza(k, mover, f);
    } else {
        TrasladaPieza(k, mover, t, f);
    }

    if (x != ninguna) {
        if (j.desglose.alpaso)
            PonPieza(peon, opp, mover == blanco ? t - 8 : t + 8);
        else
            PonPieza(x, opp, t);
    } else if (k == rey) {
        if (f == 4 && t == 6) TrasladaPieza(torre, blanco, 5, 7);
        else if (f == 4 && t == 2) TrasladaPieza(torre, blanco, 3, 0);
        else if (f == 60 && t == 62) TrasladaPieza(torre, negro, 61, 63);
        else if (f == 60 && t == 58) TrasladaPieza(torre, negro, 59, 56);
    }

    clave ^= ClaveCambioTurno();
    ColorJuegan = mover;
    if (k == rey) PosReyes[mover] = f;

    assert(board(PosReyes[blanco]) == rey);
    assert(board(PosReyes[negro]) == rey);
    assert(en_pasant < 64);
}

// The common word goes back inline, as Mueve made it; the rest through the
// general unmake, whose key and sums are then overwritten with the same.
void CDiagrama::DesMueve(const CJugada& j, const CEstadoPrevio& antes) {
    auto board = [this](int sq) { return casillas[sq] & 7; };
    const int mover = ColorJuegan ^ 1, opp = ColorJuegan;
    const int f = j.desglose.desde, t = j.desglose.hasta, k = j.desglose.pieza, x = j.desglose.captura;

    assert(en_pasant < 64);
    assert(j.desglose.captura != rey);

    if (j.desglose.corona == ninguna && !j.desglose.alpaso && k != rey) {
        const u64 desdeHasta = (u64(1) << f) | (u64(1) << t);
        piezas[k][mover] ^= desdeHasta;
        ocupadas[mover] ^= desdeHasta;
        casillas[t] = 0;
        casillas[f] = mover * 8 + k;
        if (x != ninguna) {
            const u64 b = u64(1) << t;
            piezas[x][opp] |= b;
            ocupadas[opp] |= b;
            numPiezas[opp * 8 + x]++;
            firmaMaterial += UnidadFirma(opp, x);
            casillas[t] = opp * 8 + x;
        }
        ColorJuegan = mover;
    } else {
        DesMueve(j);
    }
    clave = antes.clave;
    enroques = antes.enroques;
    en_pasant = antes.en_pasant;
    reloj50_ = antes.reloj50;
    pstApertura = antes.pstApertura;
    pstFinal = antes.pstFinal;

    assert(board(PosReyes[blanco]) == rey);
    assert(board(PosReyes[negro]) == rey);
    assert(en_pasant < 64);
}

// The rook leaves first and the king lands before the rook does: either may
// start on the other's destination, or already stand on its own.
int CDiagrama::Enroca960(const CJugada& j) {
    auto board = [this](int sq) { return casillas[sq] & 7; };
    const int c = ColorJuegan, lado = LadoDe(j);
    const int desdeRey = j.desglose.desde, desdeTorre = j.desglose.hasta;
    const int hastaRey = DestinoRey(c, lado), hastaTorre = DestinoTorre(c, lado);
    assert(casillas[desdeTorre] == c * 8 + torre);

    QuitaPieza(torre, c, desdeTorre);
    if (desdeRey != hastaRey) TrasladaPieza(rey, c, desdeRey, hastaRey);
    PonPieza(torre, c, hastaTorre);
    en_pasant = 0;
    reloj50_++;
    enroques |= kEnroquesColor[c];
    PosReyes[c] = hastaRey;
    clave ^= ClaveCambioTurno();
    ColorJuegan = c ^ 1;

    assert(board(hastaTorre) == torre);
    assert(board(PosReyes[blanco]) == rey);
    assert(board(PosReyes[negro]) == rey);
    return 1;
}

void CDiagrama::DesEnroca960(const CJugada& j) {
    auto board = [this](int sq) { return casillas[sq] & 7; };
    const int c = ColorJuegan ^ 1, lado = LadoDe(j);
    const int desdeRey = j.desglose.desde, desdeTorre = j.desglose.hasta;
    const int hastaRey = DestinoRey(c, lado), hastaTorre = DestinoTorre(c, lado);

    QuitaPieza(torre, c, hastaTorre);
    if (desdeRey != hastaRey) TrasladaPieza(rey, c, hastaRey, desdeRey);
    PonPieza(torre, c, desdeTorre);
    clave ^= ClaveCambioTurno();
    ColorJuegan = c;
    PosReyes[c] = desdeRey;

    assert(board(PosReyes[blanco]) == rey);
    assert(board(PosReyes[negro]) == rey);
    assert(en_pasant < 64);
}

// Passing is no move of the game, so the clock stays: a null-move search
// is not to be drawn by a limit that only the pass reached.
void CDiagrama::MueveNulo() {
    clave ^= ClaveCambioTurno();
    ColorJuegan ^= 1;
}
