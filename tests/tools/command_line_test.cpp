// The binary's first argument: --help and --version answer on standard
// output with status 0; a word that names nothing gets the usage on standard
// error and status 2, as the tools answer a bad argument.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "tests/protocol/uci_text.h"
#include "tests/tools/ejecuta.h"

namespace {

// Standard output of a help run, used below as the expected tail of an error message.
std::string Help() { return Ejecuta({"--help"}).out; }

TEST(CommandLine, HelpListsTheEngineModeAndEveryTool) {
    for (const char* word : {"--help", "-h"}) {
        const Salida run = Ejecuta({word});
        EXPECT_EQ(run.estado, 0) << word;
        EXPECT_EQ(run.err, "") << word;
        // 14 is the length of "Usage: varnak ", so the text must stand at the very start; change
        // both together.
        EXPECT_EQ(run.out.compare(0, 14, "Usage: varnak "), 0) << run.out;
        for (const char* usage : {"varnak show FEN", "varnak perft DEPTH [FEN...]", "varnak eval FEN",
                                  "varnak eval --speed [N]", "varnak bench [DEPTH [THREADS]]", "varnak --version",
                                  "Exit status:"})
            EXPECT_NE(run.out.find(usage), std::string::npos) << usage;
    }
}

// Every labelled line carries a value; a sanitizer build is never an LTO build.
TEST(CommandLine, VersionNamesTheEngineAsUciDoesAndTheBuild) {
    const Salida run = Ejecuta({"--version"});
    EXPECT_EQ(run.estado, 0);
    EXPECT_EQ(run.err, "");
    std::istringstream lines(run.out);
    std::string first;
    std::getline(lines, first);
    // Takes the first line of the UCI text and drops the 8 characters of "id name ", so a rename
    // that reaches only one of the two outputs fails.
    std::string uciName = kUci.substr(0, kUci.find('\n')).substr(std::string("id name ").size());
    EXPECT_EQ(first, uciName);
    std::string lto, sanitizers;
    std::vector<std::string> labels;
    for (std::string l; std::getline(lines, l);) {
        size_t colon = l.find(':');
        ASSERT_NE(colon, std::string::npos) << l;
        // The padding after the colon is skipped: "LTO:   off" gives the label "LTO" and the value
        // "off".
        std::string value = l.substr(l.find_first_not_of(' ', colon + 1));
        EXPECT_FALSE(value.empty()) << l;
        labels.push_back(l.substr(0, colon));
        if (labels.back() == "LTO") lto = value;
        if (labels.back() == "sanitizers") sanitizers = value;
    }
    // The whole list is compared, so a missing, extra or reordered line fails as surely as a
    // misspelt label.
    EXPECT_EQ(labels, (std::vector<std::string>{"compiler", "build type", "LTO", "PGO", "instruction level",
                                                 "sanitizers"}));
    EXPECT_TRUE(lto == "on" || lto == "off") << lto;
    // Any value but "off" means that sanitizers are in use.
    if (sanitizers != "off") {
        EXPECT_EQ(lto, "off");
    }
}

TEST(CommandLine, UnknownFirstWordGetsTheUsageOnStandardErrorAndStatus2) {
    const std::string help = Help();
    // With an empty help text the comparison below would accept an error that lacks the usage.
    ASSERT_FALSE(help.empty());
    // Near misses show that the match is exact: no abbreviation ("--versio"), no other case
    // ("Bench"), no missing dashes ("help"). The empty word is passed as a real argument and
    // quoted as ''. The extra "1" must not show up in the message.
    for (const char* word : {"xyzzy", "help", "--versio", "-v", "", "Bench", "uci"}) {
        const Salida run = Ejecuta({word, "1"});
        EXPECT_EQ(run.estado, 2) << word;
        EXPECT_EQ(run.out, "") << word;
        EXPECT_EQ(run.err, "varnak: unknown command '" + std::string(word) + "'\n" + help) << word;
    }
}

}  // namespace
