// varnak show as a process: the diagram and the FEN as the engine writes them,
// the refusals and the exit status.
#include <gtest/gtest.h>

#include <string>

#include "tests/protocol/diagram_text.h"
#include "tests/tools/ejecuta.h"

namespace {

TEST(Show, PrintsTheDiagramAndTheFen) {
    const Salida s = Ejecuta({"show", "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 1"});
    EXPECT_EQ(s.estado, 0);
    CDiagrama d;
    ASSERT_EQ(d.LeeFen("rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 1"), 1);
    EXPECT_EQ(s.out, Diagrama(d) + "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 \n");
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

TEST(Show, RefusedFen) {
    const Salida s = Ejecuta({"show", "4k3/8/8/8/8/8/8/3KK3 w - -"});
    EXPECT_EQ(s.estado, 2);
    EXPECT_EQ(s.out, "");
    ASSERT_FALSE(s.err.empty());
    EXPECT_EQ(s.err.find('\n'), s.err.size() - 1) << s.err;
    EXPECT_NE(s.err.find("more than one king"), std::string::npos) << s.err;
}

TEST(Show, NoArguments) {
    const Salida s = Ejecuta({"show"});
    EXPECT_EQ(s.estado, 2);
    EXPECT_EQ(s.out, "");
    EXPECT_NE(s.err.find("usage"), std::string::npos);
}

}  // namespace
