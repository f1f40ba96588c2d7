// A client that goes away closes the engine's output: the engine must then
// end at once, whether it is searching (printing or not, on any number of
// threads) or idle, and whether the broken pipe's signal ends it or is
// ignored (then the failed write must).
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>

#include <string>

#include "child_process.h"

namespace {

// Time to end once the output is closed: at once, with room for a slow build.
const int kEndsMs = 3000;

struct Case {
    const char* name;
    std::string before;  // sent while the output is read
    std::string after;   // sent once it is closed
};

TEST(Output, AClosedOutputEndsTheEngine) {
    const Case cases[] = {
        // Searched out at once, it prints nothing more until "stop".
        {"silent infinite analysis", "position fen 8/8/8/4k3/8/8/8/4K3 w - - 0 1\ngo infinite\n", ""},
        {"infinite analysis", "position startpos\ngo infinite\n", ""},
        {"idle, then a command it answers", "isready\n", "isready\n"},
    };
    for (const Case& c : cases)
        for (int threads : {1, 4})
            for (bool brokenPipeKills : {false, true}) {
                SCOPED_TRACE(std::string(c.name) + ", " + std::to_string(threads) + " threads, SIGPIPE " +
                             (brokenPipeKills ? "default" : "ignored"));
                ChildProcess engine({EnginePath()}, brokenPipeKills);
                EXPECT_TRUE(engine.Send("setoption name Threads value " + std::to_string(threads) + "\n" + c.before));
                engine.Collect(300);
                engine.CloseOutput();
                engine.Send(c.after);
                // The input stays open: only the closed output can end the engine.
                int status = 0;
                if (!engine.WaitExit(kEndsMs, &status)) {
                    ADD_FAILURE() << "still running " << kEndsMs << " ms after its output was closed";
                    continue;
                }
                if (brokenPipeKills)
                    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGPIPE) << status;
                else
                    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << status;
                EXPECT_EQ(engine.Err(), "");
            }
}

}  // namespace
