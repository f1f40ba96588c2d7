// varnak show as a process: the diagram and the FEN as the engine writes them,
// the refusals and the exit status.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "tests/protocol/diagram_text.h"

namespace {

struct Salida {
    int status;
    std::string out, err;
};

std::string LeeTodo(int fd) {
    std::string s;
    char buf[4096];
    ssize_t n;
    while ((n = read(fd, buf, sizeof buf)) > 0) s.append(buf, size_t(n));
    return s;
}

Salida Ejecuta(const std::vector<std::string>& args) {
    char outName[] = "/tmp/varnak-show-out-XXXXXX", errName[] = "/tmp/varnak-show-err-XXXXXX";
    const int out = mkstemp(outName), err = mkstemp(errName);
    std::vector<char*> argv;
    std::string bin = VARNAK_BIN;
    argv.push_back(&bin[0]);
    std::vector<std::string> copia = args;
    for (std::string& a : copia) argv.push_back(&a[0]);
    argv.push_back(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        const int in = open("/dev/null", O_RDONLY);
        dup2(in, 0);
        dup2(out, 1);
        dup2(err, 2);
        execv(argv[0], argv.data());
        _exit(127);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    lseek(out, 0, SEEK_SET);
    lseek(err, 0, SEEK_SET);
    Salida s{WIFEXITED(status) ? WEXITSTATUS(status) : -1, LeeTodo(out), LeeTodo(err)};
    close(out);
    close(err);
    unlink(outName);
    unlink(errName);
    return s;
}

TEST(Show, PrintsTheDiagramAndTheFen) {
    const Salida s = Ejecuta({"show", "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 1"});
    EXPECT_EQ(s.status, 0);
    CDiagrama d;
    ASSERT_EQ(d.LeeFen("rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 1"), 1);
    EXPECT_EQ(s.out, Diagrama(d) + "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 \n");
    EXPECT_NE(s.out.find("    4  |   | . |   | . |<P>| . |   | . |\n"), std::string::npos);
    EXPECT_EQ(s.err, "");
}

TEST(Show, JoinsTheRemainingArguments) {
    const Salida s = Ejecuta({"show", "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR", "b", "KQkq", "e3", "0", "1"});
    EXPECT_EQ(s.status, 0);
    const std::string fen = "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 \n";
    ASSERT_GE(s.out.size(), fen.size());
    EXPECT_EQ(s.out.substr(s.out.size() - fen.size()), fen);
}

TEST(Show, RefusedFen) {
    const Salida s = Ejecuta({"show", "4k3/8/8/8/8/8/8/3KK3 w - -"});
    EXPECT_EQ(s.status, 2);
    EXPECT_EQ(s.out, "");
    ASSERT_FALSE(s.err.empty());
    EXPECT_EQ(s.err.find('\n'), s.err.size() - 1) << s.err;
    EXPECT_NE(s.err.find("more than one king"), std::string::npos) << s.err;
}

TEST(Show, NoArguments) {
    const Salida s = Ejecuta({"show"});
    EXPECT_EQ(s.status, 2);
    EXPECT_EQ(s.out, "");
    EXPECT_NE(s.err.find("usage"), std::string::npos);
}

}  // namespace
