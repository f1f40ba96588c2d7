// The first field in which two boards differ, by name and with both values,
// for the tests that hold a board against another (unmake against the board
// before the move, a FEN read back): one list of the fields, so that a field
// added to the board is compared everywhere once it is added here.
#pragma once
#include <cstring>
#include <string>

#include "board/Diagrama.h"

// Empty when the boards are the same (padding between fields aside).
inline std::string CampoDistinto(const CDiagrama& a, const CDiagrama& b) {
    if (std::memcmp(&a, &b, sizeof a) == 0) return std::string();
#define VK_DISTINTO(f) \
    if (a.f != b.f) return #f " (" + std::to_string(a.f) + " against " + std::to_string(b.f) + ")";
    VK_DISTINTO(ClavePiezas())
    VK_DISTINTO(ColorJuegan)
    for (int c = 0; c < 2; c++) {
        VK_DISTINTO(ocupadas[c])
        VK_DISTINTO(PosReyes[c])
        for (int k = 0; k < 8; k++) VK_DISTINTO(piezas[k][c])
    }
    for (int s = 0; s < 64; s++) VK_DISTINTO(casillas[s])
    VK_DISTINTO(enroques)
    VK_DISTINTO(en_pasant)
    VK_DISTINTO(Reloj50())
    VK_DISTINTO(pstApertura)
    VK_DISTINTO(pstFinal)
    for (int i = 0; i < 16; i++) VK_DISTINTO(numPiezas[i])
    VK_DISTINTO(firmaMaterial)
    VK_DISTINTO(ajedrez960)
    for (int c = 0; c < 2; c++)
        for (int lado = 0; lado < 2; lado++) VK_DISTINTO(TorreEnroque(c, lado))
    for (int s = 0; s < 64; s++) VK_DISTINTO(BitTorre(s))
#undef VK_DISTINTO
    return std::string();
}
