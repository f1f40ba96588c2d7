// The table lookups of the sliders: the same sets as the line lookups on any
// occupancy, and multipliers that the seeded search finds again.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "board/attacks.h"
#include "board/bitboard.h"
#include "board/magia.h"

namespace {

class Magia : public ::testing::Test {
protected:
    void SetUp() override { IniciaAtaques(); }
};

u64 LineasTorre(u64 occ, int sq) { return rankAttacks(occ, sq) | fileAttacks(occ, sq); }
u64 LineasAlfil(u64 occ, int sq) { return diagAttacks(occ, sq) | antidiagAttacks(occ, sq); }

// Random occupancies of every density, the slider's own square and the
// board's edges included, so that bits outside the masks are exercised too.
TEST_F(Magia, AgreesWithTheLineLookupsOnRandomOccupancies) {
    std::mt19937_64 rng(20240611);
    for (int ronda = 0; ronda < 4000; ronda++) {
        u64 occ = rng();
        for (int densidad = ronda % 4; densidad > 0; densidad--) occ &= rng();
        if (ronda % 5 == 0) occ |= rng();
        for (int sq = 0; sq < 64; sq++) {
            ASSERT_EQ(AtaquesTorre(occ, sq), LineasTorre(occ, sq)) << "rook " << sq << " occ " << std::hex << occ;
            ASSERT_EQ(AtaquesAlfil(occ, sq), LineasAlfil(occ, sq)) << "bishop " << sq << " occ " << std::hex << occ;
            ASSERT_EQ(AtaquesDama(occ, sq), LineasTorre(occ, sq) | LineasAlfil(occ, sq)) << sq;
        }
    }
}

// Every blocker set of every square, each with the rest of the board full:
// the whole table is reached, and what lies beyond the masks never counts.
TEST_F(Magia, EveryBlockerSetOfEverySquare) {
    for (int sq = 0; sq < 64; sq++) {
        for (const CMagia* m : {&magiaTorre[sq], &magiaAlfil[sq]}) {
            const bool esTorre = m == &magiaTorre[sq];
            u64 bloqueos = 0;
            do {
                for (u64 fuera : {u64(0), ~m->mascara}) {
                    const u64 occ = bloqueos | fuera;
                    const u64 esperado = esTorre ? LineasTorre(occ, sq) : LineasAlfil(occ, sq);
                    ASSERT_EQ(esTorre ? AtaquesTorre(occ, sq) : AtaquesAlfil(occ, sq), esperado)
                        << (esTorre ? "rook " : "bishop ") << sq << " occ " << std::hex << occ;
                }
                bloqueos = (bloqueos - m->mascara) & m->mascara;
            } while (bloqueos);
        }
    }
}

// The search the stored multipliers came from: one xorshift stream from a
// fixed seed, rook squares first and then bishop squares, each taking the
// first sparse candidate (the AND of three draws, with at least six bits in
// the top byte of mask times candidate) under which no two blocker sets with
// different attacks share an index.
struct Xorshift {
    u64 s;
    u64 operator()() {
        s ^= s >> 12;
        s ^= s << 25;
        s ^= s >> 27;
        return s * 2685821657736338717ull;
    }
};

u64 Busca(Xorshift& rng, u64 mascara, u64 (*lineas)(u64, int), int sq) {
    const int bits = popCount(mascara);
    std::vector<u64> bloqueos, ataques;
    u64 b = 0;
    do {
        bloqueos.push_back(b);
        ataques.push_back(lineas(b, sq));
        b = (b - mascara) & mascara;
    } while (b);
    std::vector<u64> tabla(size_t(1) << bits);
    std::vector<int> intento(tabla.size(), 0);
    for (int n = 1;; n++) {
        const u64 m = rng() & rng() & rng();
        if (popCount((mascara * m) & 0xFF00000000000000ull) < 6) continue;
        bool vale = true;
        for (size_t i = 0; i < bloqueos.size() && vale; i++) {
            const size_t indice = size_t((bloqueos[i] * m) >> (64 - bits));
            if (intento[indice] != n) {
                intento[indice] = n;
                tabla[indice] = ataques[i];
            } else if (tabla[indice] != ataques[i]) {
                vale = false;
            }
        }
        if (vale) return m;
    }
}

TEST_F(Magia, TheSeededSearchFindsTheStoredMultipliers) {
    Xorshift rng{0x56A2A4B0C0FFEEull};
    for (int sq = 0; sq < 64; sq++)
        ASSERT_EQ(Busca(rng, magiaTorre[sq].mascara, LineasTorre, sq), kMultiplicadorTorre[sq]) << "rook " << sq;
    for (int sq = 0; sq < 64; sq++)
        ASSERT_EQ(Busca(rng, magiaAlfil[sq].mascara, LineasAlfil, sq), kMultiplicadorAlfil[sq]) << "bishop " << sq;
}

}  // namespace
