// Runs the varnak binary as a process, with standard input from /dev/null,
// and keeps what it wrote and how it ended.
#pragma once
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

struct Salida {
    int estado;  // exit status, -1 when the process did not exit
    std::string out, err;
};

inline std::string LeeTodo(int fd) {
    std::string s;
    char buf[4096];
    ssize_t n;
    while ((n = read(fd, buf, sizeof buf)) > 0) s.append(buf, size_t(n));
    return s;
}

// The words are handed over as they are, one argument each, with no shell
// in between; the capture files are the process's own, so tests running in
// parallel never share one.
inline Salida Ejecuta(const std::vector<std::string>& args) {
    char outName[] = "/tmp/varnak-tool-out-XXXXXX", errName[] = "/tmp/varnak-tool-err-XXXXXX";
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
