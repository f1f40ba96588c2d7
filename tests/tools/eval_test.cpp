// varnak eval as a user sees it: the table, the phase, the last line, the
// special endings and the refusal of a bad FEN.
#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "tests/eval/eval_util.h"
#include "tests/tools/ejecuta.h"

namespace {

// args is taken by value so that "eval" can be put in front without touching the caller's list.
Salida Eval(std::vector<std::string> args) {
    args.insert(args.begin(), "eval");
    return Ejecuta(args);
}

// A final newline adds no empty element: "a\nb\n" gives two lines, so sizes count printed lines.
std::vector<std::string> Lineas(const std::string& texto) {
    std::vector<std::string> v;
    std::stringstream s(texto);
    for (std::string l; std::getline(s, l);) v.push_back(l);
    return v;
}

TEST(EvalTool, TableOfTermsThenPhaseThenEvaluation) {
    const char* fen = "r1bqkb1r/pppp1ppp/2n2n2/4p3/2B1P3/5N2/PPPP1PPP/RNBQK2R b KQkq - 4 4";
    // The FEN is split over several arguments, as a shell passes it.
    Salida s = Eval({"r1bqkb1r/pppp1ppp/2n2n2/4p3/2B1P3/5N2/PPPP1PPP/RNBQK2R", "b", "KQkq", "-", "4", "4"});
    ASSERT_EQ(s.estado, 0) << s.err;
    EXPECT_EQ(s.err, "");

    CDiagrama d;
    CDetalleEval r = Detalla(d, fen);
    std::vector<std::string> l = Lineas(s.out);
    ASSERT_EQ(l.size(), 12u) << s.out;
    EXPECT_EQ(l[0], "term             middle  endgame");
    int mg = 0, eg = 0;
    for (int t = 0; t < numTerminos; t++) {
        char fila[80];
        snprintf(fila, sizeof fila, "%-14s %8d %8d", NombreTermino(t), r.mg[t], r.eg[t]);
        EXPECT_EQ(l[1 + t], fila);
        mg += r.mg[t], eg += r.eg[t];
    }
    char total[80];
    snprintf(total, sizeof total, "%-14s %8d %8d", "total", mg, eg);
    EXPECT_EQ(l[9], total);
    EXPECT_EQ(l[10], "Phase: " + std::to_string(r.fase) + " of 15");
    EXPECT_EQ(l[11], "Evaluation: " + std::to_string(r.valor));
    EXPECT_EQ(r.valor, Evalua(d));
}

TEST(EvalTool, NamesTheSpecialEnding) {
    Salida s = Eval({"8/8/8/8/3P4/8/8/K6k w - -"});
    ASSERT_EQ(s.estado, 0) << s.err;
    std::vector<std::string> l = Lineas(s.out);
    ASSERT_FALSE(l.empty());
    EXPECT_NE(s.out.find("Special ending: king and pawn against king"), std::string::npos) << s.out;
    // The pawns row shows dashes in the number columns here, where a recognised ending gives the
    // value.
    EXPECT_NE(s.out.find("pawns                 -        -"), std::string::npos) << s.out;
    EXPECT_EQ(l.back(), "Evaluation: 760");

    s = Eval({"4k3/8/8/8/8/8/8/4K3 b - -"});
    EXPECT_NE(s.out.find("Special ending: bare kings"), std::string::npos) << s.out;
    EXPECT_EQ(Lineas(s.out).back(), "Evaluation: 0");
}

TEST(EvalTool, ShowsTheOppositeBishopsScale) {
    // The bishops stand on c7, a dark square, and c2, a light one, with one pawn each.
    Salida s = Eval({"4k3/2b2p2/8/8/8/8/2B2P2/4K3 w - -"});
    ASSERT_EQ(s.estado, 0) << s.err;
    // The newline in the expected text makes the scale the end of the phase line.
    EXPECT_NE(s.out.find("Phase: 15 of 15, opposite-coloured bishops: scaled by 16/32\n"), std::string::npos)
        << s.out;
}

TEST(EvalTool, RefusedFen) {
    for (std::vector<std::string> args : std::vector<std::vector<std::string>>{
             {"8/8/8/8/8/8/8/8 w - -"},                 // no kings
             {"4k3/8/8/8/8/8/8/P3K3 w - -"},            // a pawn on rank 1
             {"4k3/8/8/8/8/8/8/3KK3 w - -"},            // two white kings
             {"8/8/8/8/8/8/1k6/K7 w - -"},              // the kings side by side
             {"4k3/8/8/8/8/8/3p4/4K3 b - -"},           // white, not to move, in check
             {"--960", "4k3/8/8/8/8/8/3p4/4K3 b - -"},
             {}}) {
        Salida s = Eval(args);
        EXPECT_EQ(s.estado, 2) << (args.empty() ? "" : args[0]);
        EXPECT_EQ(s.out, "");
        std::vector<std::string> l = Lineas(s.err);
        EXPECT_EQ(l.size(), 1u) << s.err;
    }
}

// The rounds of --speed: a whole number within its range, or the one-line
// refusal with status 2 and nothing run (a number past the range of long
// once read as the largest, and ran without end).
TEST(EvalTool, SpeedRounds) {
    Salida s = Eval({"--speed", "3"});
    ASSERT_EQ(s.estado, 0) << s.err;
    EXPECT_EQ(s.err, "");
    std::vector<std::string> l = Lineas(s.out);
    ASSERT_EQ(l.size(), 4u) << s.out;
    EXPECT_EQ(l[0], "Evaluations: 36");  // 3 rounds of the 12 positions
    for (std::vector<std::string> args : std::vector<std::vector<std::string>>{
             {"99999999999999999999"}, {"100000001"}, {"0"}, {"-5"}, {"x"}, {"5x"}, {""}, {"3", "3"}}) {
        args.insert(args.begin(), "--speed");
        Salida r = Eval(args);
        EXPECT_EQ(r.estado, 2) << args[1];
        EXPECT_EQ(r.out, "") << args[1];
        EXPECT_EQ(Lineas(r.err).size(), 1u) << r.err;
        EXPECT_EQ(r.err.compare(0, 14, "eval --speed: "), 0) << r.err;
    }
}

}  // namespace
