// Deeper leaf counts against stockfish's "go perft": depth 4 everywhere,
// depth 5 where that stays small.
#include <gtest/gtest.h>

#include "movegen/perft.h"
#include "tests/movegen/comun.h"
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

}  // namespace
