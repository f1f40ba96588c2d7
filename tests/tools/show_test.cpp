// varnak show as a process: the diagram and the FEN as the engine writes them,
// the refusals and the exit status.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/protocol/board_drawing_text.h"
#include "tests/tools/ejecuta.h"

namespace {

TEST(Show, PrintsTheDiagramAndTheFen) {
    const Salida s = Ejecuta({"show", "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 1"});
    EXPECT_EQ(s.estado, 0);
    CDiagrama d;
    ASSERT_EQ(d.LeeFen("rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 1"), 1);
    EXPECT_EQ(s.out, DrawnBoard(d) + "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 \n");
    EXPECT_NE(s.out.find("    4  |   | . |   | . |<P>| . |   | . |\n"), std::string::npos);
    EXPECT_EQ(s.err, "");
}

TEST(Show, JoinsTheRemainingArguments) {
    const Salida s = Ejecuta({"show", "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR", "b", "KQkq", "e3", "0", "1"});
    EXPECT_EQ(s.estado, 0);
    const std::string fen = "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 \n";
    ASSERT_GE(s.out.size(), fen.size());
    EXPECT_EQ(s.out.substr(s.out.size() - fen.size()), fen);
}

// Texts no game reaches, in either mode: one line that says why, status 2.
TEST(Show, RefusedFen) {
    const struct {
        std::vector<std::string> args;
        const char* motivo;
    } casos[] = {
        {{"show", "4k3/8/8/8/8/8/8/3KK3 w - -"}, "more than one king"},
        {{"show", "8/8/8/3kK3/8/8/8/8 w - - 0 1"}, "the kings stand side by side"},
        {{"show", "4k3/8/8/8/8/8/8/4RK2", "w", "-", "-", "0", "1"}, "the side not to move is in check"},
        {{"show", "--960", "4k3/8/8/8/8/8/8/4RK2 w - - 0 1"}, "the side not to move is in check"},
        {{"show", "r3k2r/8/8/8/8/8/5q2/R3K2R b HAha - 0 1"}, "the side not to move is in check"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.args.back());
        const Salida s = Ejecuta(c.args);
        EXPECT_EQ(s.estado, 2);
        EXPECT_EQ(s.out, "");
        ASSERT_FALSE(s.err.empty());
        EXPECT_EQ(s.err.find('\n'), s.err.size() - 1) << s.err;
        EXPECT_NE(s.err.find(c.motivo), std::string::npos) << s.err;
    }
}

// The last line of a run: the FEN as the engine writes it.
std::string UltimaLinea(const std::string& out) {
    const size_t fin = out.find_last_of('\n', out.size() - 2);
    return fin == std::string::npos ? out : out.substr(fin + 1);
}

// A Chess960 position by the flag or by its Shredder-FEN castling field: the
// rights in Shredder-FEN, or refused when no rook stands behind one. Without
// either, X-FEN letters are standard chess's: only the rooks in the corners
// are written.
TEST(Show, Chess960Positions) {
    const struct {
        std::vector<std::string> args;
        int estado;
        const char* fen;
    } casos[] = {
        {{"show", "--960", "rkrnnqbb/pppppppp/8/8/8/8/PPPPPPPP/RKRNNQBB", "w", "KQkq", "-", "0", "1"}, 0,
         "rkrnnqbb/pppppppp/8/8/8/8/PPPPPPPP/RKRNNQBB w CAca - \n"},
        {{"show", "rkrnnqbb/pppppppp/8/8/8/8/PPPPPPPP/RKRNNQBB w CAca - 0 1"}, 0,
         "rkrnnqbb/pppppppp/8/8/8/8/PPPPPPPP/RKRNNQBB w CAca - \n"},
        {{"show", "--960", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1"}, 0,
         "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w HAha - \n"},
        {{"show", "rkrnnqbb/pppppppp/8/8/8/8/PPPPPPPP/RKRNNQBB w KQkq - 0 1"}, 0,
         "rkrnnqbb/pppppppp/8/8/8/8/PPPPPPPP/RKRNNQBB w Qq - \n"},
        {{"show", "--960", "4k3/8/8/8/8/8/8/4K2R w Q - 0 1"}, 2, ""},
        {{"show", "4k3/8/8/8/8/8/8/4K2R w G - 0 1"}, 2, ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.args.back());
        const Salida s = Ejecuta(c.args);
        EXPECT_EQ(s.estado, c.estado);
        if (c.estado != 0) {
            EXPECT_EQ(s.out, "");
            EXPECT_NE(s.err.find("castling right without its rook"), std::string::npos) << s.err;
            continue;
        }
        EXPECT_EQ(s.err, "");
        EXPECT_EQ(UltimaLinea(s.out), c.fen);
    }
}

TEST(Show, NoArguments) {
    const Salida s = Ejecuta({"show"});
    EXPECT_EQ(s.estado, 2);
    EXPECT_EQ(s.out, "");
    EXPECT_NE(s.err.find("usage"), std::string::npos);
}

}  // namespace
