// varnak perft as a command: its output, its refusals and its exit status.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "tests/tools/ejecuta.h"

namespace {

// The words after "perft", split at spaces; '' stands for an empty word.
Salida Perft(const std::string& palabras) {
    std::vector<std::string> args = {"perft"};
    std::istringstream in(palabras);
    for (std::string w; in >> w;) args.push_back(w == "''" ? "" : w);
    return Ejecuta(args);
}

TEST(PerftTool, StartPositionByDefault) {
    Salida r = Perft("2");
    EXPECT_EQ(r.estado, 0);
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.out,
              "b1a3: 20\nb1c3: 20\ng1f3: 20\ng1h3: 20\na2a3: 20\na2a4: 20\nb2b3: 20\nb2b4: 20\nc2c3: 20\n"
              "c2c4: 20\nd2d3: 20\nd2d4: 20\ne2e3: 20\ne2e4: 20\nf2f3: 20\nf2f4: 20\ng2g3: 20\ng2g4: 20\n"
              "h2h3: 20\nh2h4: 20\n\nNodes searched: 400\n");
}

TEST(PerftTool, FenFromTheRemainingWords) {
    Salida r = Perft("3 8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1");
    EXPECT_EQ(r.estado, 0);
    EXPECT_EQ(r.err, "");
    EXPECT_NE(r.out.find("\n\nNodes searched: 2812\n"), std::string::npos);
    // The first listed move is the heaviest: the rook takes on f4.
    EXPECT_EQ(r.out.substr(0, 6), "b4f4: ");
}

TEST(PerftTool, DepthZeroCountsTheRoot) {
    Salida r = Perft("0");
    EXPECT_EQ(r.estado, 0);
    EXPECT_EQ(r.out, "\nNodes searched: 1\n");
}

// The side not to move stands in check, or the kings touch: no game
// reaches the position, and its count would differ from every other tool's.
TEST(PerftTool, ImpossiblePositionsAreRefused) {
    for (const char* c : {"2 4k3/8/8/8/8/8/8/4RK2 w - -", "1 8/8/8/8/8/2kK4/8/8 b - - 0 1",
                          "--960 1 4k3/8/8/8/8/8/5p2/4K3 b - - 0 1"}) {
        SCOPED_TRACE(c);
        Salida r = Perft(c);
        EXPECT_EQ(r.estado, 2);
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << r.err;
        EXPECT_EQ(r.err.compare(0, 19, "perft: FEN refused:"), 0) << r.err;
    }
}

// Chess960 by the flag or by a Shredder-FEN castling field: castling listed
// as the king taking its rook, X-FEN rights on the rooks they name.
TEST(PerftTool, Chess960Positions) {
    for (const char* palabras : {"--960 1 4k3/8/8/8/8/8/8/RK5R w KQ - 0 1", "1 4k3/8/8/8/8/8/8/RK5R w HA - 0 1"}) {
        SCOPED_TRACE(palabras);
        Salida r = Perft(palabras);
        EXPECT_EQ(r.estado, 0);
        EXPECT_EQ(r.err, "");
        EXPECT_NE(r.out.find("\nb1a1: 1\n"), std::string::npos) << r.out;
        EXPECT_NE(r.out.find("\nb1h1: 1\n"), std::string::npos) << r.out;
        EXPECT_NE(r.out.find("\n\nNodes searched: 25\n"), std::string::npos) << r.out;
    }
    // Without the flag KQ are standard rights, useless to a king on b1.
    Salida r = Perft("1 4k3/8/8/8/8/8/8/RK5R w KQ - 0 1");
    EXPECT_NE(r.out.find("\n\nNodes searched: 23\n"), std::string::npos) << r.out;
    EXPECT_EQ(Perft("--960").estado, 2);
    EXPECT_EQ(Perft("--960 1 4k3/8/8/8/8/8/8/4K3 w K - 0 1").estado, 2);
}

TEST(PerftTool, BadArgumentsPrintOneLineAndExit2) {
    const char* casos[] = {"", "-1", "21", "abc", "3x", "1.5", "''", "99999999999999999999",
                           "1 8/8/8/8/8/8/8/8 w - -", "1 rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP w KQkq -",
                           "1 4k3/8/8/8/8/8/8/4KK2 w - -"};
    for (const char* c : casos) {
        SCOPED_TRACE(c);
        Salida r = Perft(c);
        EXPECT_EQ(r.estado, 2);
        EXPECT_EQ(r.out, "");
        ASSERT_FALSE(r.err.empty());
        EXPECT_EQ(r.err.find('\n'), r.err.size() - 1);
    }
}

}  // namespace
