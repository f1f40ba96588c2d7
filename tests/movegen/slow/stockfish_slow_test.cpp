// Deeper leaf counts against stockfish's "go perft": depth 4 everywhere,
// depth 5 where that stays small.
#include <gtest/gtest.h>

#include "movegen/perft.h"
#include "tests/movegen/comun.h"
#include "tests/movegen/perft960.h"
#include "tests/movegen/posiciones.h"
#include "tests/movegen/stockfish.h"

namespace {

TEST(StockfishLento, TotalsAgreeAtDepthFourAndFive) {
    if (!CStockfish::Existe()) GTEST_SKIP() << CStockfish::kRuta << " is not installed";
    CStockfish oraculo;
    for (const char* fen : kPosicionesVariadas) {
        SCOPED_TRACE(fen);
        CDiagrama d;
        ASSERT_TRUE(Lee(d, fen));
        const int hasta = Perft(d, 3) < 20000 ? 5 : 4;
        for (int p = 4; p <= hasta; p++) {
            std::map<std::string, u64> division;
            u64 total = 0;
            ASSERT_TRUE(oraculo.Perft(fen, p, division, total));
            EXPECT_EQ(Perft(d, p), total) << "depth " << p;
        }
    }
}

// The data file's counts are stockfish's at every depth, and at the deepest
// the engine's division agrees with stockfish's move by move.
TEST(StockfishLento, Chess960DataFileAgrees) {
    if (!CStockfish::Existe()) GTEST_SKIP() << CStockfish::kRuta << " is not installed";
    CStockfish oraculo;
    oraculo.Chess960();
    static CDivision division[kMaxJugadas];
    const std::vector<CasoPerft960> casos = LeePerft960();
    ASSERT_GE(casos.size(), 20u);
    for (const CasoPerft960& c : casos) {
        SCOPED_TRACE(c.fen);
        std::map<std::string, u64> esperado, propio;
        u64 total = 0;
        for (size_t i = 0; i < c.cuentas.size(); i++) {
            ASSERT_TRUE(oraculo.Perft(c.fen, int(i) + 1, esperado, total));
            EXPECT_EQ(total, c.cuentas[i]) << "depth " << i + 1;
        }
        CDiagrama d;
        ASSERT_TRUE(Lee960(d, c.fen));
        const int n = PerftRaiz(d, int(c.cuentas.size()), division);
        for (int i = 0; i < n; i++) propio[Texto(division[i].jugada)] = division[i].nodos;
        EXPECT_EQ(propio, esperado);
    }
}

}  // namespace
