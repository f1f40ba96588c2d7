// A program run as a UCI engine is: a child process with its standard input,
// output and error on pipes. Every wait has a timeout, so an engine that
// hangs fails its test instead of blocking the suite.
#pragma once
#include <gtest/gtest.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

// The engine the protocol tests drive: this build's, or the one VARNAK_ENGINE
// names (to see a test fail against an older build).
inline std::string EnginePath() {
    const char* other = getenv("VARNAK_ENGINE");
    return other && *other ? other : VARNAK_BIN;
}

class ChildProcess {
public:
    // brokenPipeKills: the child starts with SIGPIPE's default action, as
    // from a shell, instead of the test's own (ignored).
    explicit ChildProcess(const std::vector<std::string>& argv, bool brokenPipeKills = false) {
        // A child that has died must not kill the test through SIGPIPE.
        signal(SIGPIPE, SIG_IGN);
        int in[2], out[2], err[2];
        // Close-on-exec, so that no other child inherits these ends and keeps a
        // pipe open after this side closed it.
        if (pipe2(in, O_CLOEXEC) || pipe2(out, O_CLOEXEC) || pipe2(err, O_CLOEXEC)) return;
        // Built before the fork: tests start children from several threads,
        // and the child of a threaded process should only exec.
        std::vector<char*> args;
        for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
        args.push_back(nullptr);
        pid_ = fork();
        if (pid_ == 0) {
            dup2(in[0], 0);
            dup2(out[1], 1);
            dup2(err[1], 2);
            for (int fd : {in[0], in[1], out[0], out[1], err[0], err[1]}) close(fd);
            if (brokenPipeKills) signal(SIGPIPE, SIG_DFL);
            execv(args[0], args.data());
            _exit(127);
        }
        close(in[0]);
        close(out[1]);
        close(err[1]);
        toChild_ = in[1];
        fromChild_ = out[0];
        errFromChild_ = err[0];
    }

    ~ChildProcess() {
        CloseInput();
        if (pid_ > 0 && !exited_) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
        if (fromChild_ >= 0) close(fromChild_);
        if (errFromChild_ >= 0) close(errFromChild_);
    }

    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    bool Started() const { return pid_ > 0; }

    // Writes all of text; false when the child no longer reads.
    bool Send(const std::string& text) {
        size_t done = 0;
        while (done < text.size()) {
            ssize_t n = write(toChild_, text.data() + done, text.size() - done);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) return false;
            done += size_t(n);
        }
        return true;
    }

    void CloseInput() {
        if (toChild_ >= 0) close(toChild_);
        toChild_ = -1;
    }

    // Stops reading the child's standard output, as a client that has gone.
    void CloseOutput() {
        if (fromChild_ >= 0) close(fromChild_);
        fromChild_ = -1;
    }

    // Everything the child wrote so far.
    const std::string& Out() const { return out_; }
    const std::string& Err() const { return err_; }

    // Waits until a complete output line not seen by an earlier wait
    // satisfies the test; false at the timeout or when the output ends.
    bool WaitForLine(const std::function<bool(const std::string&)>& test, int timeoutMs) {
        auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
        for (;;) {
            size_t nl;
            while ((nl = out_.find('\n', scanned_)) != std::string::npos) {
                std::string line = out_.substr(scanned_, nl - scanned_);
                scanned_ = nl + 1;
                if (test(line)) return true;
            }
            if (!Pump(deadline)) return false;
        }
    }

    bool WaitForPrefix(const std::string& prefix, int timeoutMs) {
        return WaitForLine([&](const std::string& l) { return l.compare(0, prefix.size(), prefix) == 0; },
                           timeoutMs);
    }

    // Collects output for this long, for a check that nothing is printed.
    void Collect(int ms) {
        auto deadline = Clock::now() + std::chrono::milliseconds(ms);
        while (Pump(deadline)) {
        }
    }

    // Reads to the end of both outputs and reaps the child. False at the
    // timeout (the child is then killed); *status is its wait status.
    bool WaitExit(int timeoutMs, int* status) {
        auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
        while (fromChild_ >= 0 || errFromChild_ >= 0)
            if (!Pump(deadline)) {
                if (fromChild_ >= 0 || errFromChild_ >= 0) return false;
            }
        int st = 0;
        for (;;) {
            pid_t r = waitpid(pid_, &st, WNOHANG);
            if (r == pid_) break;
            if (Clock::now() > deadline) return false;
            usleep(1000);
        }
        exited_ = true;
        *status = st;
        return true;
    }

private:
    using Clock = std::chrono::steady_clock;
    pid_t pid_ = -1;
    int toChild_ = -1;
    int fromChild_ = -1;
    int errFromChild_ = -1;
    bool exited_ = false;
    std::string out_, err_;
    size_t scanned_ = 0;

    // Reads whatever arrives before the deadline; false when nothing did
    // (timeout, or both outputs closed).
    bool Pump(Clock::time_point deadline) {
        for (;;) {
            pollfd fds[2];
            int n = 0;
            if (fromChild_ >= 0) fds[n++] = {fromChild_, POLLIN, 0};
            if (errFromChild_ >= 0) fds[n++] = {errFromChild_, POLLIN, 0};
            if (n == 0) return false;
            auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
            if (left < 0) return false;
            int r = poll(fds, n, int(left));
            if (r < 0 && errno == EINTR) continue;
            if (r <= 0) return false;
            bool got = false;
            for (int i = 0; i < n; i++) {
                if (!fds[i].revents) continue;
                int& fd = fds[i].fd == fromChild_ ? fromChild_ : errFromChild_;
                std::string& sink = fds[i].fd == fromChild_ ? out_ : err_;
                char buf[65536];
                ssize_t k = read(fd, buf, sizeof buf);
                if (k > 0) {
                    sink.append(buf, size_t(k));
                    got = true;
                } else if (k == 0 || errno != EINTR) {
                    close(fd);
                    fd = -1;
                    got = true;
                }
            }
            if (got) return true;
        }
    }
};

struct EngineRun {
    bool finished;  // ended before the timeout
    int status;     // wait status
    std::string out, err;
};

// Starts the engine, writes the whole input, closes it and waits for the end.
inline EngineRun RunEngine(const std::string& input, int timeoutMs = 60000) {
    ChildProcess engine({EnginePath()});
    EngineRun run{false, -1, "", ""};
    engine.Send(input);
    engine.CloseInput();
    run.finished = engine.WaitExit(timeoutMs, &run.status);
    run.out = engine.Out();
    run.err = engine.Err();
    return run;
}

inline bool ExitedCleanly(const EngineRun& run) {
    return run.finished && WIFEXITED(run.status) && WEXITSTATUS(run.status) == 0;
}

// RunEngine, expecting a clean exit and nothing on standard error.
inline EngineRun ExpectCleanRun(const std::string& input) {
    EngineRun run = RunEngine(input);
    EXPECT_TRUE(ExitedCleanly(run)) << input;
    EXPECT_EQ(run.err, "") << input;
    return run;
}
