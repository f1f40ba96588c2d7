// The text diagram of a board, on a stream and appended to the log file.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "protocol/diagram.h"
#include "protocol/output.h"
#include "tests/protocol/diagram_text.h"

namespace {

// Compares the drawn board with literal text, first as a string for the start position and a
// nearly empty board, then as read back from the log file. This literal serves both routes, so a
// change of layout has to be made here too. White pieces stand between angle brackets, black ones
// between dashes.
const char* const kInicial =
    "\n"
    "       +---+---+---+---+---+---+---+---+\n"
    "    8  |-T-|-C-|-A-|-D-|-R-|-A-|-C-|-T-|\n"
    "       +---+---+---+---+---+---+---+---+\n"
    "    7  |-P-|-P-|-P-|-P-|-P-|-P-|-P-|-P-|\n"
    "       +---+---+---+---+---+---+---+---+\n"
    "    6  |   | . |   | . |   | . |   | . |\n"
    "       +---+---+---+---+---+---+---+---+\n"
    "    5  | . |   | . |   | . |   | . |   |\n"
    "       +---+---+---+---+---+---+---+---+\n"
    "    4  |   | . |   | . |   | . |   | . |\n"
    "       +---+---+---+---+---+---+---+---+\n"
    "    3  | . |   | . |   | . |   | . |   |\n"
    "       +---+---+---+---+---+---+---+---+\n"
    "    2  |<P>|<P>|<P>|<P>|<P>|<P>|<P>|<P>|\n"
    "       +---+---+---+---+---+---+---+---+\n"
    "    1  |<T>|<C>|<A>|<D>|<R>|<A>|<C>|<T>|\n"
    "       +---+---+---+---+---+---+---+---+\n"
    "         a   b   c   d   e   f   g   h\n"
    "\n";

TEST(Dibuja, StartPosition) {
    CDiagrama d;
    EXPECT_EQ(Diagrama(d), kInicial);
}

TEST(Dibuja, DarkSquaresHoldADot) {
    CDiagrama d;
    ASSERT_EQ(d.LeeFen("7k/8/8/8/8/8/8/K7 w - -"), 1);
    const std::string s = Diagrama(d);
    // A piece takes the place of the dot: the kings stand on a1 and h8, both dark, so the dots of
    // rank 1 are on c1, e1 and g1.
    EXPECT_NE(s.find("    1  |<R>|   | . |   | . |   | . |   |\n"), std::string::npos);
    EXPECT_NE(s.find("    2  |   | . |   | . |   | . |   | . |\n"), std::string::npos);
    EXPECT_NE(s.find("    8  |   | . |   | . |   | . |   |-R-|\n"), std::string::npos);
}

TEST(DibujaLog, AppendsToTheLogFileWhenItCanBeOpened) {
    char dir[] = "/tmp/varnak-diagram-XXXXXX";
    ASSERT_NE(mkdtemp(dir), nullptr);
    char old[4096];
    ASSERT_NE(getcwd(old, sizeof old), nullptr);
    ASSERT_EQ(chdir(dir), 0);
    CDiagrama d;
    DibujaLog(d);  // no folder for the log file: nothing happens
    EXPECT_NE(access("c:", F_OK), 0);
    // On a POSIX system "c:" is an ordinary directory name, so these folders are made inside the
    // temporary directory entered above.
    ASSERT_EQ(mkdir("c:", 0700), 0);
    ASSERT_EQ(mkdir("c:/test", 0700), 0);
    DibujaLog(d);
    DibujaLog(d);
    std::string text;
    if (FILE* f = fopen(kLogFile, "r")) {
        char buf[4096];
        size_t n;
        while ((n = fread(buf, 1, sizeof buf, f)) > 0) text.append(buf, n);
        fclose(f);
    }
    // rmdir removes only empty directories, so the file goes first, then the folders from the
    // inside out.
    remove(kLogFile);
    rmdir("c:/test");
    rmdir("c:");
    EXPECT_EQ(chdir(old), 0);
    rmdir(dir);
    EXPECT_EQ(text, std::string(kInicial) + kInicial);
}

}  // namespace
