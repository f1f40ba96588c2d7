// The node search's own generation and make/unmake (tests/movegen/perft_busqueda.h)
// held against the leaf counts at the depths the quick suite gives the fast
// perft; the slow suite takes them to the full depths.
#include <gtest/gtest.h>

#include "movegen/perft.h"
#include "tests/movegen/comun.h"
#include "tests/movegen/perft960.h"
#include "tests/movegen/perft_busqueda.h"
#include "tests/movegen/posiciones.h"
#include "tests/movegen/publicados.h"

namespace {

class SearchPathPerft : public ::testing::Test {
protected:
    CTablaDePrueba tabla;  // before any board is read
    CPerftBusqueda camino;
};

TEST_F(SearchPathPerft, PublishedCounts) {
    for (const CasoPerft& c : kPublicados) {
        SCOPED_TRACE(c.fen);
        CDiagrama d;
        ASSERT_TRUE(Lee(d, c.fen));
        for (size_t i = 0; i < c.cuentas.size(); i++) {
            EXPECT_EQ(camino.Cuenta(d, int(i) + 1), c.cuentas[i]) << "depth " << i + 1;
            ASSERT_EQ(camino.fallo, "") << "depth " << i + 1;
        }
    }
}

TEST_F(SearchPathPerft, Chess960ShallowCountsOfTheDataFile) {
    const std::vector<CasoPerft960> casos = LeePerft960();
    ASSERT_GE(casos.size(), 20u) << "tests/movegen/perft960.epd unread";
    const u64 kRapido = 20000;
    for (const CasoPerft960& c : casos) {
        SCOPED_TRACE(c.fen);
        CDiagrama d;
        ASSERT_TRUE(Lee960(d, c.fen));
        for (size_t i = 0; i < c.cuentas.size() && c.cuentas[i] <= kRapido; i++) {
            EXPECT_EQ(camino.Cuenta(d, int(i) + 1), c.cuentas[i]) << "depth " << i + 1;
            ASSERT_EQ(camino.fallo, "") << "depth " << i + 1;
        }
    }
    // Castling from the table on Chess960 boards, refused and taken.
    EXPECT_GT(camino.cobertura.hashEntregadas[hintEnroque], 0u);
    EXPECT_GT(camino.cobertura.hashRechazadas[hintEnroque], 0u);
}

// Positions with every kind of special move, whose fast counts are held
// against stockfish's elsewhere; the walk must have given the picker a
// table move of every kind, taken and refused, on the way.
TEST_F(SearchPathPerft, AgreesWithTheFastPerftOnVariedPositions) {
    for (const char* fen : kPosicionesVariadas) {
        SCOPED_TRACE(fen);
        CDiagrama d;
        ASSERT_TRUE(Lee(d, fen));
        for (int p = 1; p <= 3; p++) {
            EXPECT_EQ(camino.Cuenta(d, p), Perft(d, p)) << "depth " << p;
            ASSERT_EQ(camino.fallo, "") << "depth " << p;
        }
    }
    const CCoberturaBusqueda& c = camino.cobertura;
    for (int tipo : {hintTranquila, hintCaptura, hintCorona, hintEnroque}) {
        EXPECT_GT(c.hashEntregadas[tipo], 0u) << "kind " << tipo;
        EXPECT_GT(c.hashRechazadas[tipo], 0u) << "kind " << tipo;
    }
    // En passant never comes from the table, and is then still generated.
    EXPECT_EQ(c.hashEntregadas[hintAlPaso], 0u);
    EXPECT_GT(c.hashRechazadas[hintAlPaso], 0u);
    EXPECT_GT(c.ilegales, 0u);
    EXPECT_GT(c.clavesFrescas, c.nodos);
}

}  // namespace
