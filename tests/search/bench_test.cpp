// varnak bench, run as a program: its output lines and its argument checks.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <regex>
#include <string>

namespace {

struct BenchRun {
    std::string out;
    // Exit code of the program, or -1 if the pipe could not be opened or the program did not exit
    // normally.
    int status;
};

// Runs the command through a shell with args unquoted, so "3 4" arrives as two arguments. Standard
// error is merged into out, which lets the tests match error messages too.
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

TEST(Bench, PrintsTotalsAndIsRepeatable) {
    // Must match the whole output, so one extra line on either stream fails the test. Groups 2 and
    // 4 are both the node count, 3 and 5 both the speed.
    const std::regex form(
        "Total time \\(ms\\) : (\\d+)\nNodes searched  : (\\d+)\nNodes/second    : (\\d+)\n(\\d+) nodes (\\d+) nps\n");
    BenchRun a = Bench("3");
    ASSERT_EQ(a.status, 0) << a.out;
    std::smatch m;
    ASSERT_TRUE(std::regex_match(a.out, m, form)) << a.out;
    EXPECT_EQ(m[2], m[4]);
    EXPECT_EQ(m[3], m[5]);
    EXPECT_GT(std::stoll(m[2]), 1000);
    // Copied as text because the next regex_match overwrites m.
    const std::string nodes = m[2];
    BenchRun b = Bench("3");
    ASSERT_TRUE(std::regex_match(b.out, m, form)) << b.out;
    EXPECT_EQ(m[2], nodes) << "the node count is the search's signature";
    BenchRun deeper = Bench("4");
    ASSERT_TRUE(std::regex_match(deeper.out, m, form)) << deeper.out;
    EXPECT_GT(std::stoll(m[2]), std::stoll(nodes));
}

TEST(Bench, BadDepthIsRefused) {
    for (const char* args : {"0", "-3", "x", "5x", "66", "99999999999", "3 4"}) {
        BenchRun r = Bench(args);
        EXPECT_EQ(r.status, 2) << args;
        EXPECT_NE(r.out.find("bench: "), std::string::npos) << args << ": " << r.out;
        EXPECT_EQ(r.out.find("Nodes searched"), std::string::npos) << args;
    }
}

}  // namespace
