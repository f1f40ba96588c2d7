// Per-move leaf counts against stockfish's "go perft" on varied positions.
#include <gtest/gtest.h>

#include "movegen/perft.h"
#include "tests/movegen/comun.h"
#include "tests/movegen/perft960.h"
#include "tests/movegen/posiciones.h"
#include "tests/movegen/stockfish.h"

namespace {

// Compares the engine's leaf counts with stockfish's, root move by root move, at depth 3. Both
// sides fill a map from move text to count, stockfish through its pipes and the engine through
// PerftRaiz, so a mismatch names the moves concerned. The tests skip themselves when the stockfish
// binary cannot be executed.
TEST(Stockfish, DivisionsAgreeAtDepthThree) {
    if (!CStockfish::Existe()) GTEST_SKIP() << CStockfish::kRuta << " is not installed";
    CStockfish oraculo;
    static CDivision division[kMaxJugadas];
    for (const char* fen : kPosicionesVariadas) {
        SCOPED_TRACE(fen);
        CDiagrama d;
        ASSERT_TRUE(Lee(d, fen));
        std::map<std::string, u64> esperado, propio;
        u64 total = 0, propioTotal = 0;
        ASSERT_TRUE(oraculo.Perft(fen, 3, esperado, total));
        const int n = PerftRaiz(d, 3, division);
        for (int i = 0; i < n; i++) {
            propio[Texto(division[i].jugada)] = division[i].nodos;
            propioTotal += division[i].nodos;
        }
        EXPECT_EQ(propio, esperado);
        // Two root entries with the same text would share one map key, while both are added to
        // propioTotal, so a move generated twice still fails here.
        EXPECT_EQ(propioTotal, total);
    }
}

// Castling written as the king taking its rook on both sides.
TEST(Stockfish, Chess960DivisionsAgreeAtDepthThree) {
    if (!CStockfish::Existe()) GTEST_SKIP() << CStockfish::kRuta << " is not installed";
    CStockfish oraculo;
    // Must come before the first Perft call, since stockfish reads the positions that follow under
    // this option.
    oraculo.Chess960();
    static CDivision division[kMaxJugadas];
    const std::vector<CasoPerft960> casos = LeePerft960();
    // With no cases the loop would check nothing and the test would pass.
    ASSERT_FALSE(casos.empty());
    for (const CasoPerft960& c : casos) {
        SCOPED_TRACE(c.fen);
        CDiagrama d;
        ASSERT_TRUE(Lee960(d, c.fen));
        std::map<std::string, u64> esperado, propio;
        u64 total = 0;
        ASSERT_TRUE(oraculo.Perft(c.fen, 3, esperado, total));
        const int n = PerftRaiz(d, 3, division);
        for (int i = 0; i < n; i++) propio[Texto(division[i].jugada)] = division[i].nodos;
        EXPECT_EQ(propio, esperado);
    }
}

}  // namespace
