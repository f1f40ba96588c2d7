// Leaf counts: the published numbers at shallow depths, and the counting
// path against a plain count that makes every move of the GeneraJugadas list.
#include <gtest/gtest.h>

#include "board/attacks.h"
#include "board/bitboard.h"
#include "board/entre.h"
#include "movegen/hojas.h"
#include "movegen/hojas_bits.h"
#include "movegen/perft.h"
#include "tests/movegen/azar.h"
#include "tests/movegen/comun.h"
#include "tests/movegen/posiciones.h"
#include "tests/movegen/publicados.h"

namespace {

TEST(Perft, PublishedCounts) {
    for (const CasoPerft& c : kPublicados) {
        SCOPED_TRACE(c.fen);
        CDiagrama d;
        ASSERT_TRUE(Lee(d, c.fen));
        for (size_t i = 0; i < c.cuentas.size(); i++) EXPECT_EQ(Perft(d, int(i) + 1), c.cuentas[i]) << "depth " << i + 1;
    }
}

// The plain way: every word of GeneraJugadas made, kept when the mover's
// king is safe.
u64 PerftLlano(CDiagrama& d, int profundidad) {
    if (profundidad == 0) return 1;
    const CListaJugadas l = Lista(d);
    std::vector<u32> lista(l.jugadas, l.jugadas + l.n);
    const CEstadoPrevio estado = d.Estado();
    const int color = d.ColorJuegan;
    u64 total = 0;
    for (u32 w : lista) {
        if (CJugada(w).desglose.captura == rey) continue;
        d.Mueve(w);
        if (!d.Atacada(d.PosReyes[color], color)) total += PerftLlano(d, profundidad - 1);
        d.DesMueve(w, estado);
    }
    return total;
}

TEST(Perft, CountingPathAgreesWithMakingEveryListedMove) {
    for (const char* fen : kPosicionesVariadas) {
        SCOPED_TRACE(fen);
        CDiagrama d;
        ASSERT_TRUE(Lee(d, fen));
        const u64 clave = d.Clave();
        const std::string antes = Fen(d);
        for (int p = 1; p <= 3; p++) EXPECT_EQ(Perft(d, p), PerftLlano(d, p)) << "depth " << p;
        EXPECT_EQ(Fen(d), antes);
        EXPECT_EQ(d.Clave(), clave);
    }
}

// The count of the last ply, from attack sets and pins where it can, held
// against making every listed word, over positions of random games: with
// and without check, pins, en passant, castling and promotions among them.
// Also positions only an illegal history reaches: the side not to move in
// check, after a pinned piece has left its line.
TEST(Perft, LeafCountAgreesWithMakingEveryListedMoveOnRandomPositions) {
    int enJaque = 0, conClavada = 0, alPaso = 0;
    // The count the perft uses, the list's, and each copy of the count from
    // attack sets that this build has and this processor can run.
    std::vector<int (*)(CDiagrama&)> cuentas = {CuentaLegales, CuentaLegalesConLista, VARIANTE_POPCNT::CuentaPorBits};
#ifdef VARNAK_POPCNT_AT_LOAD
    if (__builtin_cpu_supports("popcnt")) cuentas.push_back(conPopcnt::CuentaPorBits);
#endif
    std::vector<CDiagrama> tableros;
    for (const std::string& fen : PosicionesAlAzar(77, 4, 80)) {
        tableros.emplace_back();
        ASSERT_TRUE(Lee(tableros.back(), fen.c_str())) << fen;
    }
    const struct {
        const char* fen;
        const char* jugada;
    } ilegales[] = {
        {"4k3/4b3/8/8/8/8/8/4RK2 b - - 0 1", "e7d6"},
        {"4k3/4r3/8/8/8/8/4R3/4K3 w - - 0 1", "e2d2"},
    };
    for (const auto& c : ilegales) {
        tableros.emplace_back();
        ASSERT_TRUE(LeeTrasJugada(tableros.back(), c.fen, c.jugada)) << c.fen << " " << c.jugada;
    }
    for (CDiagrama& d : tableros) {
        const std::string fen = Fen(d);
        const u64 esperada = PerftLlano(d, 1);
        for (auto cuenta : cuentas) ASSERT_EQ(u64(cuenta(d)), esperada) << fen;
        ASSERT_EQ(Fen(d), fen);
        enJaque += d.EnJaque();
        alPaso += d.en_pasant != 0;
        const int s = d.ColorJuegan, o = s ^ 1, rey = d.PosReyes[s];
        for (u64 b = (pieceAttacks[alfil][rey] & (d.piezas[alfil][o] | d.piezas[dama][o])) |
                     (pieceAttacks[torre][rey] & (d.piezas[torre][o] | d.piezas[dama][o]));
             b;) {
            const u64 medio = entre[rey][popFirstBit(b)] & (d.ocupadas[blanco] | d.ocupadas[negro]);
            conClavada += medio && !(medio & (medio - 1)) && (medio & d.ocupadas[s]);
        }
    }
    EXPECT_GT(enJaque, 300);
    EXPECT_GT(conClavada, 300);
    EXPECT_GT(alPaso, 100);
}

TEST(Perft, RootDivisionFollowsTheListAndSkipsIllegalMoves) {
    CDiagrama d;
    // The knight on d2 is pinned: its moves are listed but not legal.
    ASSERT_TRUE(Lee(d, "4k3/3r4/8/8/8/8/3N4/3K4 w - - 0 1"));
    static CDivision division[kMaxJugadas];
    const int n = PerftRaiz(d, 2, division);
    std::vector<std::string> listadas, raiz;
    u64 total = 0;
    const CListaJugadas l = Lista(d);
    for (int i = 0; i < l.n; i++)
        if (d.EsLegal(int(l.jugadas[i]))) listadas.push_back(Texto(l.jugadas[i]));
    for (int i = 0; i < n; i++) {
        raiz.push_back(Texto(division[i].jugada));
        total += division[i].nodos;
    }
    EXPECT_EQ(raiz, listadas);
    EXPECT_LT(n, l.n);
    EXPECT_EQ(total, Perft(d, 2));
    EXPECT_EQ(PerftRaiz(d, 0, division), 0);
    EXPECT_EQ(Perft(d, 0), 1u);
}

// With the side not to move in check, the word that takes its king is
// listed but never made.
TEST(Perft, KingCaptureCountsAsNoMove) {
    CDiagrama d;
    ASSERT_TRUE(LeeTrasJugada(d, "4k3/4b3/8/8/8/8/8/4RK2 b - - 0 1", "e7d6"));
    static CDivision division[kMaxJugadas];
    const int n = PerftRaiz(d, 2, division);
    EXPECT_EQ(n, 14);
    for (int i = 0; i < n; i++) EXPECT_NE(std::string(Texto(division[i].jugada)), "e1e8");
    EXPECT_EQ(Perft(d, 1), 14u);
}

}  // namespace
