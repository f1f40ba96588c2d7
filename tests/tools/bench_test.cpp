// varnak bench, run as a program: its output lines, its progress lines and
// its argument checks.
#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "board/Diagrama.h"
#include "tests/tools/ejecuta.h"

namespace {

// The arguments are words separated by single spaces.
Salida Bench(const std::string& args) {
    std::vector<std::string> words = {"bench"};
    std::stringstream s(args);
    for (std::string w; std::getline(s, w, ' ');) words.push_back(w);
    return Ejecuta(words);
}

struct Totals {
    long long ms, nodes, nps;
};

// The four lines exactly: the numbers are read loosely, then the whole text
// must equal what they print as.
bool ParseTotals(const std::string& out, Totals* t) {
    long long nodes2 = 0, nps2 = 0;
    // A space in the format matches any run of white space, newlines included, so one scan crosses
    // all four lines.
    if (sscanf(out.c_str(), "Total time (ms) : %lld Nodes searched : %lld Nodes/second : %lld %lld nodes %lld nps", &t->ms,
               &t->nodes, &t->nps, &nodes2, &nps2) != 5)
        return false;
    char expected[256];
    snprintf(expected, sizeof expected,
             "Total time (ms) : %lld\nNodes searched  : %lld\nNodes/second    : %lld\n%lld nodes %lld nps\n", t->ms,
             t->nodes, t->nps, t->nodes, t->nps);
    // The fourth line is rebuilt from nodes and nps, so a last line that disagrees with the lines
    // above fails here without comparing nodes2 or nps2.
    return out == expected;
}

TEST(Bench, PrintsTotalsAndIsRepeatable) {
    Salida a = Bench("3");
    ASSERT_EQ(a.estado, 0) << a.err;
    Totals first, second, deeper;
    ASSERT_TRUE(ParseTotals(a.out, &first)) << a.out;
    EXPECT_GT(first.nodes, 1000);
    EXPECT_EQ(first.nps, first.nodes * 1000 / (first.ms > 0 ? first.ms : 1));
    Salida b = Bench("3");
    ASSERT_TRUE(ParseTotals(b.out, &second)) << b.out;
    EXPECT_EQ(second.nodes, first.nodes) << "the node count is the search's signature";
    Salida c = Bench("4");
    ASSERT_TRUE(ParseTotals(c.out, &deeper)) << c.out;
    EXPECT_GT(deeper.nodes, first.nodes);
    // One thread named is the default; with helpers their nodes are counted too.
    Totals one, four;
    Salida d = Bench("3 1");
    ASSERT_TRUE(ParseTotals(d.out, &one)) << d.out;
    EXPECT_EQ(one.nodes, first.nodes);
    Salida e = Bench("3 4");
    ASSERT_TRUE(ParseTotals(e.out, &four)) << e.out;
    EXPECT_GT(four.nodes, 0);
}

// Standard error names each position as its search starts, in order and
// numbered out of the set; standard output holds only the totals, on one
// thread or several.
TEST(Bench, NamesEachPositionOnStandardError) {
    for (const char* args : {"1", "2 2"}) {
        SCOPED_TRACE(args);
        Salida r = Bench(args);
        ASSERT_EQ(r.estado, 0) << r.err;
        Totals t;
        EXPECT_TRUE(ParseTotals(r.out, &t)) << r.out;
        std::vector<std::string> lines;
        std::stringstream s(r.err);
        for (std::string l; std::getline(s, l);) lines.push_back(l);
        ASSERT_GT(lines.size(), 30u) << r.err;
        const std::string count = std::to_string(lines.size());
        EXPECT_EQ(lines[0], "Position 1/" + count + ": rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1");
        for (size_t i = 0; i < lines.size(); i++) {
            const std::string head = "Position " + std::to_string(i + 1) + "/" + count + ": ";
            ASSERT_EQ(lines[i].compare(0, head.size(), head), 0) << lines[i];
            CDiagrama d;
            EXPECT_EQ(d.LeeFen(lines[i].substr(head.size()).c_str()), 1) << lines[i];
        }
    }
}

TEST(Bench, BadDepthIsRefused) {
    for (const char* args : {"0", "-3", "x", "5x", "66", "99999999999", "3 0", "3 257", "3 x", "3 4 5"}) {
        Salida r = Bench(args);
        EXPECT_EQ(r.estado, 2) << args;
        EXPECT_EQ(r.out, "") << args;
        EXPECT_EQ(r.err.compare(0, 7, "bench: "), 0) << args << ": " << r.err;
        EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << args << ": " << r.err;
    }
}

}  // namespace
