// Chess960 leaf counts from the data file, to the depths that stay quick
// (the slow suite takes them all).
#include <gtest/gtest.h>

#include "movegen/perft.h"
#include "tests/movegen/perft960.h"

namespace {

TEST(Perft960, ShallowCountsOfTheDataFile) {
    const std::vector<CasoPerft960> casos = LeePerft960();
    ASSERT_GE(casos.size(), 20u) << "tests/movegen/perft960.epd unread";
    const u64 kRapido = 20000;
    for (const CasoPerft960& c : casos) {
        SCOPED_TRACE(c.fen);
        CDiagrama d;
        ASSERT_TRUE(Lee960(d, c.fen));
        for (size_t i = 0; i < c.cuentas.size() && c.cuentas[i] <= kRapido; i++)
            EXPECT_EQ(Perft(d, int(i) + 1), c.cuentas[i]) << "depth " << i + 1;
    }
}

}  // namespace
