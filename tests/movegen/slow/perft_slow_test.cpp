// The published leaf counts at full depth.
#include <gtest/gtest.h>

#include "movegen/perft.h"
#include "tests/movegen/comun.h"

namespace {

// Counts leaf nodes with Perft on ten fixed cases and compares each result with a known total, so
// a generator that misses or invents a move shows up as a wrong number. Each row of the value list
// becomes one test, which loads its position into a fresh board with Lee and counts once at the
// row's depth. A row holds only the total, so a failure does not tell which move is wrong.
struct CasoPerft {
    const char* nombre;
    const char* fen;
    int profundidad;
    u64 cuenta;
};

class PerftProfundo : public ::testing::TestWithParam<CasoPerft> {};

TEST_P(PerftProfundo, PublishedCount) {
    const CasoPerft& c = GetParam();
    CDiagrama d;
    ASSERT_TRUE(Lee(d, c.fen));
    EXPECT_EQ(Perft(d, c.profundidad), c.cuenta);
}

// The lambda makes nombre the last part of the test's name, so googletest needs it unique and made
// of letters and digits, with no spaces or dashes.
INSTANTIATE_TEST_SUITE_P(
    Publicados, PerftProfundo,
    ::testing::Values(
        CasoPerft{"Start5", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq -", 5, 4865609},
        CasoPerft{"Start6", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq -", 6, 119060324},
        CasoPerft{"Kiwipete4", "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq -", 4, 4085603},
        CasoPerft{"Kiwipete5", "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq -", 5, 193690690},
        CasoPerft{"Endgame6", "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - -", 6, 11030083},
        CasoPerft{"Promotions5", "r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq - 0 1", 5, 15833292},
        CasoPerft{"Position5Depth4", "rnbq1k1r/pp1Pbppp/2p5/8/2B5/8/PPP1NnPP/RNBQK2R w KQ - 1 8", 4, 2103487},
        CasoPerft{"Position5Depth5", "rnbq1k1r/pp1Pbppp/2p5/8/2B5/8/PPP1NnPP/RNBQK2R w KQ - 1 8", 5, 89941194},
        CasoPerft{"Middlegame4", "r4rk1/1pp1qppp/p1np1n2/2b1p1B1/2B1P1b1/P1NP1N2/1PP1QPPP/R4RK1 w - - 0 10", 4, 3894594},
        CasoPerft{"Middlegame5", "r4rk1/1pp1qppp/p1np1n2/2b1p1B1/2B1P1b1/P1NP1N2/1PP1QPPP/R4RK1 w - - 0 10", 5, 164075551}),
    [](const ::testing::TestParamInfo<CasoPerft>& info) { return std::string(info.param.nombre); });

}  // namespace
