// varnak perft as a command: its output, its refusals and its exit status.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace {

struct Resultado {
    int estado;
    std::string salida, errores;
};

std::string LeeArchivo(const std::string& ruta) {
    std::ifstream f(ruta);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// Runs the binary with the given words through the shell.
Resultado Ejecuta(const std::string& argumentos) {
    char plantilla[] = "/tmp/varnak_perft_XXXXXX";
    const char* dir = mkdtemp(plantilla);
    EXPECT_NE(dir, nullptr);
    const std::string out = std::string(dir) + "/out", err = std::string(dir) + "/err";
    const std::string orden = std::string(VARNAK_BIN) + " perft " + argumentos + " >" + out + " 2>" + err;
    const int s = std::system(orden.c_str());
    Resultado r{WIFEXITED(s) ? WEXITSTATUS(s) : -1, LeeArchivo(out), LeeArchivo(err)};
    std::remove(out.c_str());
    std::remove(err.c_str());
    rmdir(dir);
    return r;
}

TEST(PerftTool, StartPositionByDefault) {
    Resultado r = Ejecuta("2");
    EXPECT_EQ(r.estado, 0);
    EXPECT_EQ(r.errores, "");
    EXPECT_EQ(r.salida,
              "b1a3: 20\nb1c3: 20\ng1f3: 20\ng1h3: 20\na2a3: 20\na2a4: 20\nb2b3: 20\nb2b4: 20\nc2c3: 20\n"
              "c2c4: 20\nd2d3: 20\nd2d4: 20\ne2e3: 20\ne2e4: 20\nf2f3: 20\nf2f4: 20\ng2g3: 20\ng2g4: 20\n"
              "h2h3: 20\nh2h4: 20\n\nNodes searched: 400\n");
}

TEST(PerftTool, FenFromTheRemainingWords) {
    Resultado r = Ejecuta("3 8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1");
    EXPECT_EQ(r.estado, 0);
    EXPECT_EQ(r.errores, "");
    EXPECT_NE(r.salida.find("\n\nNodes searched: 2812\n"), std::string::npos);
    // The first listed move is the heaviest: the rook takes on f4.
    EXPECT_EQ(r.salida.substr(0, 6), "b4f4: ");
}

TEST(PerftTool, DepthZeroCountsTheRoot) {
    Resultado r = Ejecuta("0");
    EXPECT_EQ(r.estado, 0);
    EXPECT_EQ(r.salida, "\nNodes searched: 1\n");
}

// The side not to move stands in check: the word that takes the king is
// listed by the generator but is no legal move.
TEST(PerftTool, KingCaptureIsNoMove) {
    Resultado r = Ejecuta("2 4k3/8/8/8/8/8/8/4RK2 w - -");
    EXPECT_EQ(r.estado, 0);
    EXPECT_EQ(r.salida.find("e1e8"), std::string::npos);
    EXPECT_EQ(std::count(r.salida.begin(), r.salida.end(), '\n'), 14 + 2);
}

TEST(PerftTool, BadArgumentsPrintOneLineAndExit2) {
    const char* casos[] = {"", "-1", "21", "abc", "3x", "1.5", "''", "99999999999999999999",
                           "1 8/8/8/8/8/8/8/8 w - -", "1 rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP w KQkq -",
                           "1 4k3/8/8/8/8/8/8/4KK2 w - -"};
    for (const char* c : casos) {
        SCOPED_TRACE(c);
        Resultado r = Ejecuta(c);
        EXPECT_EQ(r.estado, 2);
        EXPECT_EQ(r.salida, "");
        ASSERT_FALSE(r.errores.empty());
        EXPECT_EQ(r.errores.find('\n'), r.errores.size() - 1);
    }
}

}  // namespace
