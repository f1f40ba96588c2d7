// "go" through the real binary: when it answers, what it reports and in
// which exact format, and how a search that listens treats its input.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "child_process.h"
#include "movegen/jugadas.h"
#include "uci_text.h"

namespace {

// Generous: the sanitizer build runs the same searches several times slower.
const int kAnswerMs = 60000;

// The lines that are not search reports, in order.
std::vector<std::string> Answers(const std::string& text) {
    std::vector<std::string> kept;
    for (const std::string& l : Lines(text))
        if (l.compare(0, 5, "info ") != 0) kept.push_back(l);
    return kept;
}

int ReportDepth(const std::string& line) {
    Report r;
    return ParseReport(line, &r) ? r.depth : -1;
}

std::string FirstPvMove(const std::string& line) {
    Report r;
    return ParseReport(line, &r) ? r.firstMove : "";
}


// A "go" always ends in a bestmove: without a position (none yet, or the
// first one refused) the start position is searched, and a line says so.
TEST(Go, WithoutAPositionTheStartPositionIsSearched) {
    for (const std::string& before : {std::string(""), std::string("position fen 8/8/8/8/8/8/8/8 w - - 0 1\n")}) {
        EngineRun run = ExpectCleanRun(before + "go depth 1\n");
        std::vector<std::string> lines = Lines(WithoutReports(run.out));
        ASSERT_GE(lines.size(), 2u) << run.out;
        EXPECT_EQ(lines[lines.size() - 2], "info string no position was set: searching the start position")
            << run.out;
        EXPECT_EQ(lines.back(), "bestmove b1c3");
        // The refused text got its own line before.
        EXPECT_EQ(lines.size(), before.empty() ? 2u : 3u) << run.out;
    }
}

// Below the fifth iteration nothing is reported as it goes, but the answer
// comes with one report of its result: clients read the score there.
TEST(Go, ShortSearchesReportTheirResultBeforeTheAnswer) {
    for (const char* go : {"go depth 1", "go depth 4", "go nodes 500"}) {
        EngineRun run = ExpectCleanRun(std::string("position startpos\n") + go + "\n");
        std::vector<std::string> lines = Lines(run.out);
        ASSERT_EQ(lines.size(), 2u) << run.out;
        Report r;
        ASSERT_TRUE(ParseReport(lines[0], &r)) << lines[0];
        EXPECT_EQ(r.scoreKind, "cp");
        EXPECT_EQ("bestmove " + r.firstMove, lines[1]) << run.out;
    }
}

TEST(Go, DepthFiveReportsEveryImprovementAndTheIteration) {
    EngineRun run = ExpectCleanRun("position startpos moves e2e4\ngo depth 5\n");
    std::vector<std::string> lines = Lines(run.out);
    ASSERT_GE(lines.size(), 2u) << run.out;
    for (size_t i = 0; i + 1 < lines.size(); i++) EXPECT_EQ(ReportDepth(lines[i]), 5) << lines[i];
    ASSERT_TRUE(IsBestMove(lines.back())) << lines.back();
    EXPECT_EQ(lines.back(), "bestmove " + FirstPvMove(lines[lines.size() - 2]));
}

// No bare "info depth 6" line opens the sixth iteration: an adapter that reads
// it as the depth reached would repost the fifth iteration's score under it.
TEST(Go, DepthSixReportsFollowTheFifthIteration) {
    EngineRun run = ExpectCleanRun("position startpos\ngo depth 6\n");
    std::vector<std::string> lines = Lines(run.out);
    ASSERT_GE(lines.size(), 3u) << run.out;
    size_t i = 0;
    while (i + 1 < lines.size() && ReportDepth(lines[i]) == 5) i++;
    ASSERT_GE(i, 1u) << run.out;
    ASSERT_LT(i + 1, lines.size()) << run.out;
    for (; i + 1 < lines.size(); i++) EXPECT_EQ(ReportDepth(lines[i]), 6) << lines[i];
    EXPECT_EQ(lines.back(), "bestmove " + FirstPvMove(lines[lines.size() - 2]));
}

TEST(Go, MateIsReportedAsMate) {
    EngineRun run = ExpectCleanRun("position startpos moves f2f3 e7e5 g2g4\ngo depth 5\n");
    std::vector<std::string> lines = Lines(run.out);
    ASSERT_GE(lines.size(), 2u) << run.out;
    EXPECT_EQ(lines.back(), "bestmove d8h4");
    Report r;
    ASSERT_TRUE(ParseReport(lines[lines.size() - 2], &r)) << lines[lines.size() - 2];
    EXPECT_EQ(r.scoreKind, "mate");
    EXPECT_GT(r.score, 0);
}

// Each search is started with its input left open, so only its own limit
// can end it.
TEST(Go, LimitedSearchesAnswerByThemselves) {
    const std::string cases[] = {
        "position startpos\ngo movetime 200\n",
        "position startpos\ngo movetime 100 infinite\n",
        // A nearly empty clock still limits the search.
        "position startpos\ngo wtime 10 btime 10\n",
        "position startpos moves e2e4\ngo wtime 100000 btime 20 winc 0 binc -5\n",
        "position startpos\ngo btime 100 wtime 5000\n",
        "position startpos\ngo nodes 3000\n",
        "position startpos\ngo depth -1\n",
        "position startpos\ngo depth -1 mate 2\n",
        "position startpos\ngo infinite depth 2\n",
        "position startpos\ngo depth 2 wtime 99999999999999999999 movestogo 99999999999\n",
        // A resized and a cleared table between searches.
        "position startpos\ngo depth 5\nsetoption name Hash value 5\ngo depth 5\nsetoption name Clear Hash\n"
        "position startpos moves e2e4\ngo depth 5\n",
    };
    std::vector<std::unique_ptr<ChildProcess>> engines;
    for (const std::string& input : cases) {
        engines.emplace_back(new ChildProcess({VARNAK_BIN}));
        engines.back()->Send(input);
    }
    for (size_t i = 0; i < engines.size(); i++) {
        EXPECT_TRUE(engines[i]->WaitForPrefix("bestmove ", kAnswerMs)) << cases[i] << engines[i]->Out();
        engines[i]->CloseInput();
        int status;
        EXPECT_TRUE(engines[i]->WaitExit(kAnswerMs, &status));
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << cases[i];
        EXPECT_EQ(engines[i]->Err(), "") << cases[i];
    }
}

TEST(Go, NodeBudgetBoundsTheSearch) {
    ChildProcess engine({VARNAK_BIN});
    engine.Send("position startpos\ngo nodes 100000\n");
    ASSERT_TRUE(engine.WaitForPrefix("bestmove ", kAnswerMs)) << engine.Out();
    int reports = 0;
    for (const std::string& line : Lines(engine.Out())) {
        Report r;
        if (!ParseReport(line, &r)) continue;
        reports++;
        EXPECT_LE(r.nodes, 100000 + 1000) << line;
    }
    EXPECT_GT(reports, 0) << engine.Out();
}

// Searches that no limit of theirs would end: they answer "isready" while
// they run and end only on "stop".
TEST(Go, UnlimitedSearchesListenForStop) {
    struct Case {
        std::string input;
        std::string bestmove;  // empty: any move
    };
    const Case cases[] = {
        {"position startpos\ngo\n", ""},
        {"position startpos\ngo infinite\n", ""},
        {"position startpos\ngo ponder\n", ""},
        {"position startpos\ngo mate 3\n", ""},
        {"position startpos\ngo depth\n", ""},
        {"position startpos\ngo nodes 0 movetime 0\n", ""},
        // Only the other side's clock: no time limit.
        {"position startpos moves e2e4\ngo wtime 1000\n", ""},
        // Pondering, on whatever clock, waits for "ponderhit" or "stop".
        {"position startpos\ngo ponder wtime 100 btime 100\n", ""},
        // An infinite search that runs out of depth still waits for "stop".
        {"position fen k7/2K5/8/8/8/8/8/8 b - - 0 1\ngo infinite\n", "bestmove a8a7"},
    };
    std::vector<std::unique_ptr<ChildProcess>> engines;
    for (const Case& c : cases) {
        engines.emplace_back(new ChildProcess({VARNAK_BIN}));
        engines.back()->Send(c.input);
    }
    for (size_t i = 0; i < engines.size(); i++) {
        ChildProcess& e = *engines[i];
        const Case& c = cases[i];
        e.Collect(i == 0 ? 1500 : 100);
        EXPECT_EQ(e.Out().find("bestmove"), std::string::npos) << c.input << e.Out();
        e.Send("isready\n");
        EXPECT_TRUE(e.WaitForPrefix("readyok", kAnswerMs)) << c.input;
        EXPECT_EQ(e.Out().find("bestmove"), std::string::npos) << c.input << e.Out();
        e.Send("stop\n");
        EXPECT_TRUE(e.WaitForPrefix("bestmove ", kAnswerMs)) << c.input;
        e.CloseInput();
        int status;
        EXPECT_TRUE(e.WaitExit(kAnswerMs, &status));
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << c.input;
        EXPECT_EQ(e.Err(), "") << c.input;
        std::vector<std::string> answers = Answers(e.Out());
        ASSERT_EQ(answers.size(), 2u) << e.Out();
        EXPECT_EQ(answers[0], "readyok");
        EXPECT_TRUE(IsBestMove(answers[1])) << answers[1];
        if (!c.bestmove.empty()) {
            EXPECT_EQ(answers[1], c.bestmove);
        }
    }
}

// Every search listens, whatever its limits: "isready" is answered while it
// runs and "stop" ends it long before its own limit would.
TEST(Go, LimitedSearchesListenToo) {
    const char* const cases[] = {
        "position startpos\ngo depth 40\n",
        "position startpos\ngo movetime 30000\n",
        "position startpos\ngo wtime 3600000 btime 3600000 movestogo 1\n",
        "position startpos\ngo nodes 4000000000\n",
    };
    // Far below each limit, far above what a poll every few thousand nodes costs.
    const int kPromptMs = 3000;
    std::vector<std::unique_ptr<ChildProcess>> engines;
    for (const char* input : cases) {
        engines.emplace_back(new ChildProcess({VARNAK_BIN}));
        engines.back()->Send(input);
    }
    for (size_t i = 0; i < engines.size(); i++) {
        ChildProcess& e = *engines[i];
        e.Collect(i == 0 ? 500 : 50);
        e.Send("isready\n");
        EXPECT_TRUE(e.WaitForPrefix("readyok", kPromptMs)) << cases[i];
        EXPECT_EQ(e.Out().find("bestmove"), std::string::npos) << cases[i] << e.Out();
        e.Send("stop\n");
        EXPECT_TRUE(e.WaitForPrefix("bestmove ", kPromptMs)) << cases[i];
        e.CloseInput();
        int status;
        EXPECT_TRUE(e.WaitExit(kAnswerMs, &status));
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << cases[i];
        std::vector<std::string> answers = Answers(e.Out());
        ASSERT_EQ(answers.size(), 2u) << e.Out();
        EXPECT_TRUE(IsBestMove(answers[1])) << answers[1];
    }
}

// Lines sent during a listening search wait for it, in order, and so does
// everything behind them: the "isready" behind "uci" waits, the "stop" after
// them is for the running search (no "go" waits before it) and is answered
// first; the second search hears what came after its "go".
TEST(Go, LinesDuringASearchWaitForIt) {
    ChildProcess engine({VARNAK_BIN});
    engine.Send("position startpos\ngo infinite\n");
    engine.Collect(300);
    engine.Send("uci\nisready\nstop\nposition fen k7/8/2K5/8/8/8/8/8 w - - 0 1 moves c6c7\ngo infinite\n"
                "isready\nstop\n");
    ASSERT_TRUE(engine.WaitForPrefix("bestmove a8a7", kAnswerMs)) << engine.Out();
    engine.CloseInput();
    int status;
    ASSERT_TRUE(engine.WaitExit(kAnswerMs, &status));
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(engine.Err(), "");
    std::vector<std::string> answers = Answers(engine.Out());
    std::vector<std::string> uci = Lines(kUci);
    ASSERT_EQ(answers.size(), 4 + uci.size()) << engine.Out();
    EXPECT_TRUE(IsBestMove(answers[0])) << answers[0];
    EXPECT_EQ(std::vector<std::string>(answers.begin() + 1, answers.end() - 3), uci);
    EXPECT_EQ(std::vector<std::string>(answers.end() - 3, answers.end()),
              (std::vector<std::string>{"readyok", "readyok", "bestmove a8a7"}));
}

TEST(Go, QuitDuringASearch) {
    // Listening: "quit" ends the search, its bestmove is printed, then the process ends.
    ChildProcess engine({VARNAK_BIN});
    engine.Send("position startpos\ngo infinite\n");
    engine.Collect(300);
    engine.Send("quit\n");
    int status;
    ASSERT_TRUE(engine.WaitExit(kAnswerMs, &status)) << engine.Out();
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(engine.Err(), "");
    std::vector<std::string> answers = Answers(engine.Out());
    ASSERT_EQ(answers.size(), 1u) << engine.Out();
    EXPECT_TRUE(IsBestMove(answers[0])) << answers[0];

    // A limited search hears it too; the later "isready" is never read.
    EngineRun run = ExpectCleanRun("position startpos\ngo depth 5\nquit\nisready\n");
    answers = Answers(run.out);
    ASSERT_EQ(answers.size(), 1u) << run.out;
    EXPECT_TRUE(IsBestMove(answers[0])) << answers[0];
}

// No command can follow the end of input, so a search with a limit of its
// own is not cut short by it: a piped "go depth 8" reaches depth 8.
TEST(Go, EndOfInputLetsALimitedSearchFinish) {
    EngineRun run = ExpectCleanRun("position startpos\ngo depth 8\n");
    std::vector<std::string> lines = Lines(run.out);
    ASSERT_GE(lines.size(), 2u) << run.out;
    EXPECT_EQ(ReportDepth(lines[lines.size() - 2]), 8) << run.out;
    EXPECT_TRUE(IsBestMove(lines.back())) << lines.back();
}

// A search without a bound on its work ends at the end of input, which is
// all that could still end it: infinite analysis, pondering, a bare "go",
// and a mate search where there may be no mate (none here).
TEST(Go, EndOfInputEndsASearchWithoutABound) {
    const int kEndsMs = 10000;
    for (const char* input :
         {"position startpos\ngo infinite\n", "position startpos\ngo infinite", "position startpos\ngo ponder\n",
          "position startpos\ngo\n", "position startpos\ngo mate 1\n", "position startpos\ngo mate 3 searchmoves e2e4\n",
          "position startpos\ngo ponder mate 2\n"}) {
        EngineRun run = RunEngine(input, kEndsMs);
        EXPECT_TRUE(ExitedCleanly(run)) << input;
        EXPECT_EQ(run.err, "") << input;
        std::vector<std::string> answers = Answers(run.out);
        ASSERT_EQ(answers.size(), 1u) << input << "\n" << run.out;
        EXPECT_TRUE(IsBestMove(answers[0])) << answers[0];
    }
}

// A NUL byte parts words like a space, never a line: "go\0 depth 1" is a
// search to depth 1, which answers by itself, and the moves after a NUL are
// played before the search.
TEST(Go, NulPartsWords) {
    const char kDepthOne[] = "position startpos\ngo\0 depth 1\n";
    const char kMovesAfterNul[] = "position startpos\0moves e2e4\ngo depth 1\n";
    ChildProcess e({EnginePath()});
    e.Send(std::string(kDepthOne, sizeof kDepthOne - 1));
    ASSERT_TRUE(e.WaitForPrefix("bestmove ", 10000)) << e.Out();
    e.Send(std::string(kMovesAfterNul, sizeof kMovesAfterNul - 1));
    std::string answer;
    ASSERT_TRUE(e.WaitForLine(
        [&](const std::string& l) {
            answer = l;
            return IsBestMove(l);
        },
        kAnswerMs))
        << e.Out();
    CDiagrama board;
    ASSERT_EQ(MueveTexto(board, "e2e4"), 0);
    const u32 move = BuscaJugada(board, answer.substr(9).c_str());
    EXPECT_TRUE(move && board.EsLegal(int(move))) << answer;
}

}  // namespace
