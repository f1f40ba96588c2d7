// Games on real clocks, kept as a match runner keeps them: the wall time from
// writing "go" to reading "bestmove" comes off the mover's clock, then the
// increment is added, and a clock that falls below zero loses the game. The
// machine is made busy on purpose (more spinning processes than cores), as a
// GUI's machine or a tournament running several games at once is. Every
// report is also read as such a runner reads it: its fields up to "pv", the
// rest of the line being the variation, and it must carry a score there.
//
// The defaults keep the run short enough for every test run. The same
// harness makes the long measurement by hand, through the environment:
//   VARNAK_CLOCK_GAMES       games in all (default 12)
//   VARNAK_CLOCK_CONCURRENCY games at once (default 6)
//   VARNAK_CLOCK_TC          "base+increment" in ms, or several separated by
//                            commas, used in turn (default "2000+50,3000+0")
//   VARNAK_CLOCK_BURNERS     spinning processes (default twice the cores)
// "The cores" are the processors this process may run on (a container's
// cpuset, taskset, a CI runner's share), not all those the machine has.
//   VARNAK_CLOCK_PLIES       plies after which a game is stopped (default 100)
//   VARNAK_CLOCK_ENGINE      the engine under test (default this build's)
//   VARNAK_CLOCK_OPPONENT    its opponent (default the same engine)
#include <gtest/gtest.h>

#include <sched.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "../child_process.h"

namespace {

using Clock = std::chrono::steady_clock;

int EnvInt(const char* name, int fallback) {
    const char* v = getenv(name);
    return v && *v ? atoi(v) : fallback;
}

std::string EnvText(const char* name, const std::string& fallback) {
    const char* v = getenv(name);
    return v && *v ? std::string(v) : fallback;
}

struct TimeControl {
    int baseMs, incMs;
};

std::vector<TimeControl> ReadTimeControls(const std::string& text) {
    std::vector<TimeControl> tcs;
    std::istringstream in(text);
    for (std::string item; std::getline(in, item, ',');) {
        TimeControl tc{0, 0};
        if (sscanf(item.c_str(), "%d+%d", &tc.baseMs, &tc.incMs) >= 1 && tc.baseMs > 0) tcs.push_back(tc);
    }
    return tcs;
}

// The processors this process may run on, as nproc counts them.
int UsableCores() {
    cpu_set_t set;
    if (sched_getaffinity(0, sizeof set, &set) == 0) return std::max(1, CPU_COUNT(&set));
    return std::max(1, int(sysconf(_SC_NPROCESSORS_ONLN)));
}

// Processes that only spin, so that the engines share every core with
// others. They die with the test, whatever way it ends.
class Burners {
public:
    explicit Burners(int n) {
        const pid_t parent = getpid();
        for (int i = 0; i < n; i++) {
            pid_t pid = fork();
            if (pid == 0) {
                prctl(PR_SET_PDEATHSIG, SIGKILL);
                if (getppid() != parent) _exit(0);
                for (volatile unsigned long spin = 0;; spin++) {
                }
            }
            if (pid > 0) pids_.push_back(pid);
        }
    }
    ~Burners() {
        for (pid_t pid : pids_) kill(pid, SIGKILL);
        for (pid_t pid : pids_) waitpid(pid, nullptr, 0);
    }
    size_t Count() const { return pids_.size(); }

private:
    std::vector<pid_t> pids_;
};

// A report as a runner reads it: the words before "pv" must hold
// "score cp N" or "score mate N". *cp gets the score in centipawns, a mate
// counting as 30000 less its distance.
bool ReadScore(const std::string& line, long long* cp) {
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string w; in >> w && w != "pv";) words.push_back(w);
    for (size_t i = 0; i + 2 < words.size(); i++) {
        if (words[i] != "score" || (words[i + 1] != "cp" && words[i + 1] != "mate")) continue;
        const std::string& n = words[i + 2];
        size_t digits = n[0] == '-' ? 1 : 0;
        if (digits >= n.size() || n.find_first_not_of("0123456789", digits) != std::string::npos) return false;
        const long long v = atoll(n.c_str());
        *cp = words[i + 1] == "cp" ? v : (v > 0 ? 30000 - v : -30000 - v);
        return true;
    }
    return false;
}

// What one engine did over the games it played.
struct Conduct {
    int moves = 0;
    int timeLosses = 0;
    int noAnswer = 0;           // no bestmove at all (a hang or a crash)
    int reports = 0;            // info lines with a variation
    int unreadableScores = 0;   // of those, the ones a runner reads no score from
    long long closestMs = 1LL << 40;  // least time left on the clock right after a move
    std::vector<std::string> samples;  // a few offending lines, for the failure message

    void Add(const Conduct& o) {
        moves += o.moves;
        timeLosses += o.timeLosses;
        noAnswer += o.noAnswer;
        reports += o.reports;
        unreadableScores += o.unreadableScores;
        closestMs = std::min(closestMs, o.closestMs);
        for (const std::string& s : o.samples)
            if (samples.size() < 5) samples.push_back(s);
    }
};

class Player {
public:
    explicit Player(const std::string& path) : process_({path}) {}

    bool Ready() {
        return process_.Started() && process_.Send("uci\n") && process_.WaitForPrefix("uciok", 10000) &&
               process_.Send("ucinewgame\nisready\n") && process_.WaitForPrefix("readyok", 10000);
    }

    // The move, or "" when none came before the deadline; *elapsedMs is the
    // wall time from the "go" line to the "bestmove" line, *score the last
    // score reported (0 when none was).
    std::string Move(const std::string& position, const std::string& go, long long deadlineMs, long long* elapsedMs,
                     long long* score, Conduct& conduct) {
        *score = 0;
        process_.Send(position + "\n");
        const Clock::time_point start = Clock::now();
        process_.Send(go + "\n");
        std::string best;
        bool answered = process_.WaitForLine(
            [&](const std::string& line) {
                if (line.compare(0, 9, "bestmove ") == 0) {
                    best = line.substr(9);
                    best = best.substr(0, best.find(' '));
                    return true;
                }
                if (line.compare(0, 5, "info ") == 0 && line.find(" pv ") != std::string::npos) {
                    conduct.reports++;
                    if (!ReadScore(line, score)) {
                        conduct.unreadableScores++;
                        if (conduct.samples.size() < 5) conduct.samples.push_back(line);
                    }
                }
                return false;
            },
            int(deadlineMs));
        *elapsedMs = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
        return answered ? best : "";
    }

    void Quit() {
        process_.Send("quit\n");
        int status;
        process_.WaitExit(5000, &status);
    }

private:
    ChildProcess process_;
};

// One game; the engine under test plays white when testWhite is set.
void PlayGame(const std::string& testPath, const std::string& opponentPath, bool testWhite, TimeControl tc,
              int maxPlies, Conduct& tested, Conduct& opponent) {
    Player a(testPath), b(opponentPath);
    if (!a.Ready() || !b.Ready()) {
        tested.noAnswer++;
        tested.samples.push_back("an engine did not start");
        return;
    }
    Player* side[2] = {testWhite ? &a : &b, testWhite ? &b : &a};
    Conduct* conduct[2] = {testWhite ? &tested : &opponent, testWhite ? &opponent : &tested};
    long long clock[2] = {tc.baseMs, tc.baseMs};
    std::string moves;
    // Adjudication as the runner does it: a side resigns when both engines
    // agree it is lost by more than 1000 for 4 moves each; after move 40 a
    // game is drawn when both have stayed within 10 for 8 moves each.
    int decisive = 0, quiet = 0;
    for (int ply = 0; ply < maxPlies; ply++) {
        const int s = ply & 1;
        const std::string position = "position startpos" + (moves.empty() ? "" : " moves" + moves);
        const std::string go = "go wtime " + std::to_string(clock[0]) + " btime " + std::to_string(clock[1]) +
                               " winc " + std::to_string(tc.incMs) + " binc " + std::to_string(tc.incMs);
        long long elapsed = 0, score = 0;
        std::string move = side[s]->Move(position, go, clock[s] + 10000, &elapsed, &score, *conduct[s]);
        if (move.empty()) {
            conduct[s]->noAnswer++;
            break;
        }
        conduct[s]->moves++;
        clock[s] -= elapsed;
        if (clock[s] < 0) {
            conduct[s]->timeLosses++;
            if (conduct[s]->samples.size() < 5)
                conduct[s]->samples.push_back("lost on time by " + std::to_string(-clock[s]) + " ms at ply " +
                                              std::to_string(ply + 1) + ": " + go);
            break;
        }
        conduct[s]->closestMs = std::min(conduct[s]->closestMs, clock[s]);
        clock[s] += tc.incMs;
        // A side without a legal move answers with the null move: the game is over.
        if (move == "0000" || move == "(none)") break;
        moves += " " + move;
        // Scores are the mover's: white's view flips them for black.
        const long long white = s == 0 ? score : -score;
        const int sign = white > 1000 ? 1 : white < -1000 ? -1 : 0;
        decisive = sign == 0 ? 0 : decisive * sign > 0 ? decisive + sign : sign;
        quiet = white >= -10 && white <= 10 ? quiet + 1 : 0;
        if (std::abs(decisive) >= 8 || (ply >= 80 && quiet >= 16)) break;
    }
    a.Quit();
    b.Quit();
}

TEST(ClockGames, NoTimeLossesOnABusyMachine) {
    const std::string testPath = EnvText("VARNAK_CLOCK_ENGINE", VARNAK_BIN);
    const std::string opponentPath = EnvText("VARNAK_CLOCK_OPPONENT", testPath);
    const int games = EnvInt("VARNAK_CLOCK_GAMES", 12);
    const int concurrency = std::max(1, EnvInt("VARNAK_CLOCK_CONCURRENCY", 6));
    const int maxPlies = EnvInt("VARNAK_CLOCK_PLIES", 100);
    const std::vector<TimeControl> tcs = ReadTimeControls(EnvText("VARNAK_CLOCK_TC", "2000+50,3000+0"));
    ASSERT_FALSE(tcs.empty());
    const int cores = UsableCores();
    Burners burners(EnvInt("VARNAK_CLOCK_BURNERS", 2 * cores));

    std::atomic<int> next{0};
    std::mutex lock;
    Conduct tested, opponent;
    std::vector<std::thread> workers;
    for (int w = 0; w < concurrency; w++) {
        workers.emplace_back([&] {
            for (int g; (g = next++) < games;) {
                Conduct t, o;
                PlayGame(testPath, opponentPath, g % 2 == 0, tcs[(g / 2) % tcs.size()], maxPlies, t, o);
                std::lock_guard<std::mutex> guard(lock);
                tested.Add(t);
                opponent.Add(o);
            }
        });
    }
    for (std::thread& t : workers) t.join();

    printf("clock games: %d games, %zu burners on %d cores\n", games, burners.Count(), cores);
    for (const auto& row : {std::make_pair("tested", &tested), std::make_pair("opponent", &opponent)}) {
        const Conduct& c = *row.second;
        printf("  %-8s moves %d, time losses %d, no answer %d, reports %d, without a readable score %d, "
               "least time left %lld ms\n",
               row.first, c.moves, c.timeLosses, c.noAnswer, c.reports, c.unreadableScores,
               c.moves ? c.closestMs : -1);
        for (const std::string& s : c.samples) printf("    %s\n", s.c_str());
    }
    fflush(stdout);

    EXPECT_GT(tested.moves, games * 10);
    EXPECT_GT(tested.reports, 0);
    EXPECT_EQ(tested.timeLosses, 0);
    EXPECT_EQ(tested.noAnswer, 0);
    EXPECT_EQ(tested.unreadableScores, 0);
    if (opponentPath == testPath) {
        EXPECT_EQ(opponent.timeLosses, 0);
        EXPECT_EQ(opponent.noAnswer, 0);
        EXPECT_EQ(opponent.unreadableScores, 0);
    }
}

}  // namespace
