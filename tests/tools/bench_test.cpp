// varnak bench, run as a program: its output lines and its argument checks.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <string>

namespace {

// status stays -1 when popen fails or the shell does not exit normally, so neither can pass for
// the 0 or 2 that the tests expect.
struct BenchRun {
    std::string out;
    int status;
};

// args goes through a shell, which splits it at spaces: "3 4" arrives as two arguments. Standard
// error is merged into out, so refusals can be read there, and a stray message on a good run makes
// ParseTotals fail.
BenchRun Bench(const std::string& args) {
    std::string command = std::string(VARNAK_BIN) + " bench " + args + " 2>&1";
    BenchRun r{"", -1};
    FILE* p = popen(command.c_str(), "r");
    if (!p) return r;
    char buf[512];
    while (fgets(buf, sizeof buf, p)) r.out += buf;
    int st = pclose(p);
    r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    return r;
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
    BenchRun a = Bench("3");
    ASSERT_EQ(a.status, 0) << a.out;
    Totals first, second, deeper;
    ASSERT_TRUE(ParseTotals(a.out, &first)) << a.out;
    EXPECT_GT(first.nodes, 1000);
    // Same integer arithmetic as the tool, where 0 ms counts as 1: 5000 nodes in 0 ms give
    // 5000000.
    EXPECT_EQ(first.nps, first.nodes * 1000 / (first.ms > 0 ? first.ms : 1));
    BenchRun b = Bench("3");
    ASSERT_TRUE(ParseTotals(b.out, &second)) << b.out;
    EXPECT_EQ(second.nodes, first.nodes) << "the node count is the search's signature";
    BenchRun c = Bench("4");
    ASSERT_TRUE(ParseTotals(c.out, &deeper)) << c.out;
    EXPECT_GT(deeper.nodes, first.nodes);
    // One thread named is the default; with helpers their nodes are counted too.
    Totals one, four;
    BenchRun d = Bench("3 1");
    ASSERT_TRUE(ParseTotals(d.out, &one)) << d.out;
    EXPECT_EQ(one.nodes, first.nodes);
    BenchRun e = Bench("3 4");
    ASSERT_TRUE(ParseTotals(e.out, &four)) << e.out;
    // Helper threads make the count vary between runs, so no exact figure can be asked for.
    EXPECT_GT(four.nodes, 0);
}

TEST(Bench, BadDepthIsRefused) {
    // 66 is one past the deepest depth allowed, "5x" has text after its number, and "3 4 5" fails
    // on the argument count before any number is read.
    for (const char* args : {"0", "-3", "x", "5x", "66", "99999999999", "3 0", "3 257", "3 x", "3 4 5"}) {
        BenchRun r = Bench(args);
        EXPECT_EQ(r.status, 2) << args;
        EXPECT_NE(r.out.find("bench: "), std::string::npos) << args << ": " << r.out;
        EXPECT_EQ(r.out.find("Nodes searched"), std::string::npos) << args;
    }
}

}  // namespace
