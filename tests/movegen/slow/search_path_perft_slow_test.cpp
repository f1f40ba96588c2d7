// The node search's own generation and make/unmake (tests/movegen/perft_busqueda.h)
// held against the leaf counts at the full depths the fast perft is held to.
#include <gtest/gtest.h>

#include "tests/movegen/comun.h"
#include "tests/movegen/perft960.h"
#include "tests/movegen/perft_busqueda.h"
#include "tests/movegen/publicados.h"

namespace {

// The leaves' keys are computed from scratch at one in kMuestra: a fault in
// a key shows at the plies above as well, where every key is checked, and
// the check at every leaf doubles the walk's time.
const int kMuestra = 16;

class SearchPathPerftDeep : public ::testing::TestWithParam<CasoPerftProfundo> {
protected:
    CTablaDePrueba tabla;  // before any board is read
};

TEST_P(SearchPathPerftDeep, PublishedCount) {
    const CasoPerftProfundo& c = GetParam();
    CDiagrama d;
    ASSERT_TRUE(Lee(d, c.fen));
    CPerftBusqueda camino;
    camino.muestraHojas = kMuestra;
    EXPECT_EQ(camino.Cuenta(d, c.profundidad), c.cuenta);
    EXPECT_EQ(camino.fallo, "");
}

INSTANTIATE_TEST_SUITE_P(
    Publicados, SearchPathPerftDeep, ::testing::ValuesIn(kPublicadosProfundos),
    [](const ::testing::TestParamInfo<CasoPerftProfundo>& info) { return std::string(info.param.nombre); });

TEST(SearchPathPerftDeep960, EveryCountOfTheDataFile) {
    CTablaDePrueba tabla;
    const std::vector<CasoPerft960> casos = LeePerft960();
    ASSERT_GE(casos.size(), 20u) << "tests/movegen/perft960.epd unread";
    CPerftBusqueda camino;
    camino.muestraHojas = kMuestra;
    for (const CasoPerft960& c : casos) {
        SCOPED_TRACE(c.fen);
        CDiagrama d;
        ASSERT_TRUE(Lee960(d, c.fen));
        for (size_t i = 0; i < c.cuentas.size(); i++) {
            EXPECT_EQ(camino.Cuenta(d, int(i) + 1), c.cuentas[i]) << "depth " << i + 1;
            ASSERT_EQ(camino.fallo, "") << "depth " << i + 1;
        }
    }
}

}  // namespace
