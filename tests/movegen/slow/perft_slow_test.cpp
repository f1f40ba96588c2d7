// The published leaf counts at full depth.
#include <gtest/gtest.h>

#include "movegen/perft.h"
#include "tests/movegen/comun.h"
#include "tests/movegen/publicados.h"

namespace {

// Runs the fast perft on every deep published case as a test of its own, each on a freshly read
// board.
class PerftProfundo : public ::testing::TestWithParam<CasoPerftProfundo> {};

TEST_P(PerftProfundo, PublishedCount) {
    const CasoPerftProfundo& c = GetParam();
    CDiagrama d;
    ASSERT_TRUE(Lee(d, c.fen));
    EXPECT_EQ(Perft(d, c.profundidad), c.cuenta);
}

// The nombre ends up in the test's name, so it must be unique and purely alphanumeric.
INSTANTIATE_TEST_SUITE_P(
    Publicados, PerftProfundo,
    ::testing::ValuesIn(kPublicadosProfundos),
    [](const ::testing::TestParamInfo<CasoPerftProfundo>& info) { return std::string(info.param.nombre); });

}  // namespace
