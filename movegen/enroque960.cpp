// Chess960 castling: the king on any file of its first rank, a rook on each
// side of it. King and rook end where they do in standard chess (g1 and f1,
// c1 and d1); every square either of them crosses or lands on must be empty
// but for the two of them, and the king may not cross an attacked square or
// land on one.
#include "board/attacks.h"
#include "board/bitboard.h"
#include "board/entre.h"
#include "movegen/Sort.h"

bool CSort::PuedeEnrocar960(int lado) const {
    const int s = ColorJuegan, o = s ^ 1;
    const int desdeRey = PosReyes[s], desdeTorre = torresEnroque[lado];
    if ((enroques & BitsDerecho(s, lado)) || (desdeRey & ~7) != PrimeraFila(s) ||
        !(piezas[torre][s] & squareMask[desdeTorre]))
        return false;
    const int hastaRey = DestinoRey(s, lado), hastaTorre = DestinoTorre(s, lado);
    const u64 ocupacion = ocupadas[blanco] | ocupadas[negro];
    const u64 caminoRey = entre[desdeRey][hastaRey] | squareMask[hastaRey];
    const u64 caminoTorre = entre[desdeTorre][hastaTorre] | squareMask[hastaTorre];
    const u64 ellos = squareMask[desdeRey] | squareMask[desdeTorre];
    if ((caminoRey | caminoTorre) & ocupacion & ~ellos) return false;
    // The attack sets are those of the board as it stands; a king that
    // stays where it is stands out of check already.
    if (caminoRey & ~squareMask[desdeRey] & (ataques[o][0][0] | ataquesPeon[o])) return false;
    // Once the rook has left, an enemy rook or queen beyond it on the first
    // rank sees the king's whole path, its destination included: the rook
    // shields its own king there. Behind a rook in a corner (standard
    // chess) there is nothing, and lines other than the rank end at the
    // board's edge behind it.
    const u64 sinTorre = ocupacion & ~squareMask[desdeTorre];
    return !(rankAttacks(sinTorre, desdeRey) & (piezas[torre][o] | piezas[dama][o]));
}

int CSort::GeneraEnroques960(int n) {
    const int casillaRey = PosReyes[ColorJuegan];
    for (int lado = ladoCorto; lado >= ladoLargo; lado--)
        if (PuedeEnrocar960(lado)) lista[n++] = HazEnroque960(casillaRey, torresEnroque[lado]);
    return n;
}
