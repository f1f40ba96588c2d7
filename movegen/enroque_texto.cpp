// Castling as move text: the "O-O" words a GUI may send.
#include <cstring>

#include "board/enroque.h"
#include "movegen/jugadas.h"

// Text that matches no alias exactly comes back as the same pointer. The result may be texto
// itself, a literal or what TextoJugada returns for buffer, so keep both alive while it is used.
const char* AliasEnroque(const char* texto, const CDiagrama& d, char (&buffer)[kLargoTextoJugada]) {
    static const char* const kShort[] = {"0-0", "O-O", "00", "OO"};
    static const char* const kLong[] = {"0-0-0", "O-O-O", "000", "OOO"};
    const int side = d.ColorJuegan;
    int castling = -1;
    for (const char* alias : kShort)
        if (!strcmp(texto, alias)) castling = ladoCorto;
    for (const char* alias : kLong)
        if (!strcmp(texto, alias)) castling = ladoLargo;
    if (castling < 0) return texto;
    // The side to move alone picks the king's step here, without asking for the castling right:
    // "OOO" with black to move gives e8c8.
    if (!d.ajedrez960) {
        if (castling == ladoCorto) return side == negro ? "e8g8" : "e1g1";
        return side == negro ? "e8c8" : "e1c1";
    }
    if (!d.TieneEnroque(side, castling)) return texto;
    return TextoJugada(HazEnroque960(d.PosReyes[side], d.TorreEnroque(side, castling)), buffer);
}
