// Whether the transposition table's move can be played here. On a key
// collision the stored word belongs to another position altogether, so any
// 32-bit word is judged without trusting a single field: what passes can be
// made without breaking the board.
#include "board/attacks.h"
#include "board/bitboard.h"
#include "movegen/Sort.h"
#include "board/entre.h"

bool CSort::EsValida(CJugada jugada) {
    const CDesglose& j = jugada.desglose;
    const int s = ColorJuegan;
    const int o = s ^ 1;
    const int desde = j.desde, hasta = j.hasta, pieza = j.pieza, captura = j.captura, corona = j.corona;
    if (jugada == 0) return false;
    // A Chess960 castling carries the alpaso flag and is judged by the
    // castling rules alone: its hasta holds an own rook, which the tests
    // below would refuse.
    if (pieza == rey && j.alpaso) {
        if (!ajedrez960 || captura != ninguna || corona != ninguna || ColorEn(desde) != s || TipoEn(desde) != rey)
            return false;
        const int lado = hasta > desde ? ladoCorto : ladoLargo;
        if (hasta != torresEnroque[lado]) return false;
        PreparaAtaques();
        PreparaRival();
        return !((ataques[o][0][0] | ataquesPeon[o]) & squareMask[desde]) && PuedeEnrocar960(lado);
    }
    // An en-passant capture is never taken from the table; it goes out with
    // the captures, at the hash move's weight.
    if (j.alpaso || desde == hasta || pieza == ninguna) return false;
    if (ColorEn(desde) != s || ColorEn(hasta) == s) return false;
    if (TipoEn(desde) != pieza) return false;
    if (TipoEn(hasta) != captura) return false;
    const u64 ocupacion = ocupadas[blanco] | ocupadas[negro];
    const u64 destino = squareMask[hasta];

    if (pieza == peon) {
        const int avance = s == blanco ? 8 : -8;
        const int filaInicial = s == blanco ? 1 : 6;
        const int ultimaFila = s == blanco ? 7 : 0;
        bool geometria;
        if (captura != ninguna)
            geometria = (pieceAttacks[s == blanco ? 7 : peon][desde] & destino) != 0;
        else if (hasta == desde + avance)
            geometria = true;
        else
            geometria = hasta == desde + 2 * avance && (desde >> 3) == filaInicial &&
                        !(ocupacion & squareMask[desde + avance]);
        // A pawn reaching the last rank must become a piece and nothing else
        // may: a pawn left there, or a promotion to pawn or king, would break
        // the board.
        bool coronaBien = (hasta >> 3) == ultimaFila ? (corona >= caballo && corona <= dama) : corona == ninguna;
        return geometria && coronaBien;
    }
    if (corona != ninguna) return false;

    if (pieza == rey) {
        if (pieceAttacks[rey][desde] & destino) return true;
        // Castling must meet every condition the generator checks, or a
        // colliding word could castle without rights, out of check or with
        // the rook's path blocked. A Chess960 game castles only as above.
        const int e1 = s == blanco ? 4 : 60;
        if (ajedrez960 || desde != e1 || (hasta != e1 + 2 && hasta != e1 - 2)) return false;
        const bool corto = hasta == e1 + 2;
        const int bits = s == blanco ? (corto ? 0x06 : 0x05) : (corto ? 0x28 : 0x18);
        const int esquina = corto ? e1 + 3 : e1 - 4;
        const u64 vacias = corto ? squareMask[e1 + 1] | squareMask[e1 + 2]
                                 : squareMask[e1 - 1] | squareMask[e1 - 2] | squareMask[e1 - 3];
        const u64 seguras = squareMask[e1] | squareMask[e1 + (corto ? 1 : -1)] | destino;
        if ((enroques & bits) || (ocupacion & vacias) || !(piezas[torre][s] & squareMask[esquina])) return false;
        PreparaAtaques();
        PreparaRival();
        return !((ataques[o][0][0] | ataquesPeon[o]) & seguras);
    }

    if (!(pieceAttacks[pieza][desde] & destino)) return false;
    return pieza == caballo || !(entre[desde][hasta] & ocupacion);
}
