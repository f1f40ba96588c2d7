// Chess960 leaf counts of the data file at every depth it gives.
#include <gtest/gtest.h>

#include "movegen/perft.h"
#include "tests/movegen/perft960.h"

namespace {

TEST(Perft960Lento, EveryCountOfTheDataFile) {
    const std::vector<CasoPerft960> casos = LeePerft960();
    ASSERT_GE(casos.size(), 20u) << "tests/movegen/perft960.epd unread";
    for (const CasoPerft960& c : casos) {
        SCOPED_TRACE(c.fen);
        CDiagrama d;
        ASSERT_TRUE(Lee960(d, c.fen));
        for (size_t i = 0; i < c.cuentas.size(); i++)
            EXPECT_EQ(Perft(d, int(i) + 1), c.cuentas[i]) << "depth " << i + 1;
    }
}

}  // namespace
