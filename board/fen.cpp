// Reading and writing the first four FEN fields, and reading the halfmove
// clock from the fifth. The reader checks the whole text before it touches
// the board: a refused text leaves the board as it was.
#include <cstring>

#include "board/Diagrama.h"
#include "board/attacks.h"
#include "board/bitboard.h"

namespace {

// What a text says, after the mirror when there is one.
struct Lectura {
    int casillas[64];  // piece codes
    int color;         // side to move, or -1 to keep the board's
    int enroques;
    int torres[2][2];  // the castling rooks' squares, the corners where no right names one
    int en_pasant;
};

int CodigoDeLetra(char ch) {
    static const char blancas[] = "PNBRQK", negras[] = "pnbrqk";
    for (int k = 0; k < 6; k++) {
        if (ch == blancas[k]) return blanco * 8 + k + 1;
        if (ch == negras[k]) return negro * 8 + k + 1;
    }
    return 0;
}

// The placement: returns the reason it is refused, or nullptr. Ends with *p
// on the first space or on the end of the text.
const char* LeeColocacion(const char*& p, int espejo, int* casillas) {
    long sq = 56;  // wide enough that no text can make it wrap
    for (; *p && *p != ' '; p++) {
        if (*p == '/') {
            sq -= 16;
        } else if (*p >= '1' && *p <= '8') {
            sq += *p - '0';
        } else if (int code = CodigoDeLetra(*p)) {
            if (sq < 0 || sq > 63) return "a piece outside the board";
            int s = int(sq), k = code & 7, c = code / 8;
            if (espejo) s ^= 56, c ^= 1;
            if (casillas[s]) return "two pieces on one square";
            casillas[s] = c * 8 + k;
            sq++;
        }
    }
    return nullptr;
}

// Kings, pawns and piece counts a real game can reach.
const char* CompruebaMaterial(const int* casillas) {
    int n[16] = {0};
    for (int s = 0; s < 64; s++) {
        n[casillas[s]]++;
        if ((casillas[s] & 7) == peon && (s < 8 || s >= 56)) return "a pawn on the first or last rank";
    }
    static const char* const sinRey[2] = {"white has no king", "black has no king"};
    static const char* const dosReyes[2] = {"white has more than one king", "black has more than one king"};
    static const char* const muchas[2] = {"white has more than 16 pieces", "black has more than 16 pieces"};
    static const char* const peones[2] = {"white has more than 8 pawns", "black has more than 8 pawns"};
    static const char* const coronadas[2] = {"white has more promoted pieces than missing pawns",
                                             "black has more promoted pieces than missing pawns"};
    for (int c = 0; c < 2; c++) {
        const int* m = n + c * 8;
        if (m[rey] == 0) return sinRey[c];
        if (m[rey] > 1) return dosReyes[c];
        if (m[peon] + m[caballo] + m[alfil] + m[torre] + m[dama] + m[rey] > 16) return muchas[c];
        if (m[peon] > 8) return peones[c];
        auto mas = [](int count, int normal) { return count > normal ? count - normal : 0; };
        int extra = mas(m[caballo], 2) + mas(m[alfil], 2) + mas(m[torre], 2) + mas(m[dama], 1);
        if (extra > 8 - m[peon]) return coronadas[c];
    }
    return nullptr;
}

// The castling rook of a Chess960 right, or -1: a file letter names the rook
// on that file of the colour's first rank; "K" and "Q" (X-FEN) the outermost
// rook on the king's side or the queen's side of its king.
int TorreDeLetra(const Lectura& l, int color, char letra, int casillaRey) {
    const int fila = PrimeraFila(color), columnaRey = casillaRey & 7, propia = color * 8 + torre;
    if (letra == 'k') {
        for (int f = 7; f > columnaRey; f--)
            if (l.casillas[fila + f] == propia) return fila + f;
        return -1;
    }
    if (letra == 'q') {
        for (int f = 0; f < columnaRey; f++)
            if (l.casillas[fila + f] == propia) return fila + f;
        return -1;
    }
    const int f = letra - 'a';
    return f != columnaRey && l.casillas[fila + f] == propia ? fila + f : -1;
}

// One Chess960 castling letter; returns the reason it is refused, or nullptr.
// Letters that name no right are skipped, as the standard reader skips them.
const char* LeeDerecho960(char ch, int espejo, Lectura& l) {
    int color;
    char letra;
    if (ch == 'K' || ch == 'Q' || (ch >= 'A' && ch <= 'H')) {
        color = blanco;
        letra = char(ch - 'A' + 'a');
    } else if (ch == 'k' || ch == 'q' || (ch >= 'a' && ch <= 'h')) {
        color = negro;
        letra = ch;
    } else {
        return nullptr;
    }
    if (espejo) color ^= 1;
    // The placement has been checked: each side has one king.
    int casillaRey = 0;
    for (int s = 0; s < 64; s++)
        if (l.casillas[s] == color * 8 + rey) casillaRey = s;
    if ((casillaRey & ~7) != PrimeraFila(color)) return "a castling right without its king on the first rank";
    const int sq = TorreDeLetra(l, color, letra, casillaRey);
    if (sq < 0) return "a castling right without its rook on the named file";
    const int lado = (sq & 7) > (casillaRey & 7) ? ladoCorto : ladoLargo;
    if (!(l.enroques & BitsDerecho(color, lado)) && l.torres[color][lado] != sq)
        return "two castling rooks on one side of the king";
    l.torres[color][lado] = sq;
    l.enroques &= ~BitsDerecho(color, lado);
    return nullptr;
}

// One castling letter of standard chess; returns the reason it is refused,
// or nullptr. "KQkq" are taken as written (the generator checks king and
// rook before it castles). A rook's file, as a Chess960 writer gives the
// same rights ("HAha"), is read as the letter it stands for where it names
// a corner rook of a king on e1 or e8; any other cannot be standard
// castling, and is refused rather than dropped without a word.
const char* LeeDerechoEstandar(char ch, int espejo, Lectura& l) {
    int color, lado;
    if (ch == 'K' || ch == 'Q' || ch == 'k' || ch == 'q') {
        color = ch == 'K' || ch == 'Q' ? blanco : negro;
        lado = ch == 'K' || ch == 'k' ? ladoCorto : ladoLargo;
        if (espejo) color ^= 1;
    } else if ((ch >= 'A' && ch <= 'H') || (ch >= 'a' && ch <= 'h')) {
        color = ch <= 'H' ? blanco : negro;
        if (espejo) color ^= 1;
        const int columna = ch <= 'H' ? ch - 'A' : ch - 'a';
        const int columnaRey = 4;  // e1, e8
        if (l.casillas[PrimeraFila(color) + columnaRey] != color * 8 + rey)
            return "a Chess960 castling right: its king is not on e1 or e8";
        if (columna != 0 && columna != 7) return "a Chess960 castling right: its rook is not on the a- or h-file";
        lado = columna == 7 ? ladoCorto : ladoLargo;
    } else {
        return nullptr;
    }
    l.enroques &= ~BitsDerecho(color, lado);
    return nullptr;
}

// Side, castling and en passant; returns the reason the text is refused, or
// nullptr. A field missing at the end is absent: no side letter keeps the
// side, no castling field means no rights, no en-passant field means none.
const char* LeeCampos(const char* p, int espejo, bool ajedrez960, Lectura& l) {
    l.color = -1;
    l.enroques = 0x3F;
    for (int c = 0; c < 2; c++)
        for (int lado = ladoLargo; lado <= ladoCorto; lado++) l.torres[c][lado] = EsquinaEnroque(c, lado);
    l.en_pasant = 0;
    if (*p != ' ') return nullptr;
    if (p[1] == 'w') l.color = espejo ? negro : blanco;
    if (p[1] == 'b') l.color = espejo ? blanco : negro;
    if (!p[1] || !p[2]) return nullptr;

    // Castling starts at the third character after the first space; each
    // letter clears the bits of its right (the other colour's when mirrored).
    p += 3;
    const bool ninguno = *p == '-';
    for (; *p && *p != ' '; p++) {
        if (ninguno) continue;
        if (ajedrez960) {
            if (const char* refused = LeeDerecho960(*p, espejo, l)) return refused;
            continue;
        }
        if (const char* refused = LeeDerechoEstandar(*p, espejo, l)) return refused;
    }

    while (*p == ' ') p++;
    if (!*p || *p == '-') return nullptr;
    int ep = (p[0] - 'a') + 8 * (p[1] - '1');
    if (ep >= 0 && ep < 64) l.en_pasant = espejo ? ep ^ 56 : ep;
    return nullptr;
}

// An en-passant square on the sixth rank of the side to move must be empty
// with an enemy pawn just behind it; otherwise a capture there would take a
// pawn that is not on the board.
int EnPasantValido(const Lectura& l, int color) {
    const int ep = l.en_pasant;
    if (color == blanco && (ep >> 3) == 5)
        return !l.casillas[ep] && l.casillas[ep - 8] == negro * 8 + peon ? ep : 0;
    if (color == negro && (ep >> 3) == 2)
        return !l.casillas[ep] && l.casillas[ep + 8] == blanco * 8 + peon ? ep : 0;
    return ep;
}

// What no game can reach once the pieces stand on the board: the side that
// has just moved cannot have left its king attacked, and two kings side by
// side (the plainest case of it) are named on their own. Nothing more is
// asked: a side to move in check from pieces no last move could give is
// still taken, as other programs take it.
const char* CompruebaJaques(const CDiagrama& d) {
    if (pieceAttacks[rey][d.PosReyes[blanco]] & squareMask[d.PosReyes[negro]]) return "the kings stand side by side";
    const int otro = d.ColorJuegan ^ 1;
    if (d.Atacada(d.PosReyes[otro], otro)) return "the side not to move is in check";
    return nullptr;
}

// The halfmove clock: the fifth field's leading digits, up to kMaxReloj50;
// 0 when the text has no fifth field or it starts with no digit (many
// programs write a FEN without its counters, or with "-" for them).
int LeeReloj50(const char* p) {
    for (int campo = 0; campo < 4; campo++) {
        while (*p == ' ') p++;
        while (*p && *p != ' ') p++;
    }
    while (*p == ' ') p++;
    int reloj = 0;
    for (; *p >= '0' && *p <= '9'; p++) {
        reloj = reloj * 10 + (*p - '0');
        if (reloj > kMaxReloj50) return kMaxReloj50;
    }
    return reloj;
}

}  // namespace

int CDiagrama::LeeFen(const char* texto, int espejo, const char** motivo) {
    Lectura l;
    memset(l.casillas, 0, sizeof l.casillas);
    const char* p = texto;
    const char* refused = LeeColocacion(p, espejo, l.casillas);
    if (!refused) refused = CompruebaMaterial(l.casillas);
    if (!refused) refused = LeeCampos(p, espejo, ajedrez960, l);
    if (refused) {
        if (motivo) *motivo = refused;
        return 0;
    }

    // Set up on a copy, so that what only the set-up board can tell (the
    // attacks on the kings) still leaves this board untouched when refused.
    CDiagrama d(*this);
    d.en_pasant = 0;
    memset(d.numPiezas, 0, sizeof d.numPiezas);
    d.firmaMaterial = 0;
    memset(d.casillas, 0, sizeof d.casillas);
    d.pstApertura = d.pstFinal = 0;
    d.enroques = 0;
    memset(d.piezas, 0, sizeof d.piezas);
    d.ocupadas[blanco] = d.ocupadas[negro] = 0;
    d.clave = 0;

    for (int s = 0; s < 64; s++) {
        const int code = l.casillas[s];
        if (!code) continue;
        d.PonPieza(code & 7, code / 8, s);
        if ((code & 7) == rey) d.PosReyes[code / 8] = s;
    }
    if (l.color >= 0) d.ColorJuegan = l.color;
    d.enroques = l.enroques;
    d.FijaTorresEnroque(l.torres);
    d.en_pasant = EnPasantValido(l, d.ColorJuegan);
    d.reloj50_ = LeeReloj50(texto);
    d.clave = 0;

    if ((refused = CompruebaJaques(d))) {
        if (motivo) *motivo = refused;
        return 0;
    }
    *this = d;
    return 1;
}

const char* CDiagrama::EscribeFen(char (&fen)[kLargoFen]) const {
    static const char letras[2][8] = {" PNBRQK", " pnbrqk"};
    char* w = fen;

    for (int rank = 7; rank >= 0; rank--) {
        int vacias = 0;
        for (int file = 0; file < 8; file++) {
            const int code = casillas[rank * 8 + file];
            if (!code) {
                vacias++;
                continue;
            }
            if (vacias) *w++ = char('0' + vacias);
            *w++ = letras[code / 8][code & 7];
            vacias = 0;
        }
        if (vacias) *w++ = char('0' + vacias);
        if (rank) *w++ = '/';
    }

    *w++ = ' ';
    *w++ = ColorJuegan == blanco ? 'w' : 'b';
    *w++ = ' ';

    // A right is written only while its rook still stands on its square:
    // "KQkq", or in Chess960 the rooks' files, white's in capitals ("HAha").
    const char* antes = w;
    for (int c = blanco; c <= negro; c++)
        for (int lado = ladoCorto; lado >= ladoLargo; lado--) {
            if (!TieneEnroque(c, lado)) continue;
            if (ajedrez960)
                *w++ = char((c == blanco ? 'A' : 'a') + (torreEnroque[c][lado] & 7));
            else
                *w++ = "QKqk"[c * 2 + lado];
        }
    if (w == antes) *w++ = '-';
    *w++ = ' ';

    if (en_pasant) {
        *w++ = char('a' + (en_pasant & 7));
        *w++ = char('1' + (en_pasant >> 3));
    } else {
        *w++ = '-';
    }
    *w++ = ' ';
    *w = 0;
    return fen;
}

void CDiagrama::NormalizaEnroques() {
    // EscribeFen writes a right only while its rook stands on its square, and
    // LeeFen reads it back as a whole right.
    int word = kEnroquesColor[blanco] | kEnroquesColor[negro];
    for (int c = blanco; c <= negro; c++)
        for (int lado = ladoLargo; lado <= ladoCorto; lado++)
            if (TieneEnroque(c, lado)) word &= ~BitsDerecho(c, lado);
    enroques = word;
}
