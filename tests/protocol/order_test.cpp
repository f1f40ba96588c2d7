// Answers come in the order the GUI asked, even when it writes a whole
// sequence at once. Each sequence below goes to the engine in one write and
// the answers (the lines that are not search reports) must come in exactly
// the order shown. Races between the loop and the search threads show only
// under repetition: every sequence runs several times on 1, 3 and 8 threads,
// and VARNAK_ORDER_ROUNDS sets how many (scripts/answer-order.sh runs 200).
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "child_process.h"
#include "movegen/jugadas.h"
#include "uci_text.h"

namespace {

// Generous for the sanitizer builds; a hung search fails its test after it.
const int kAnswerMs = 20000;
const int kThreadCounts[] = {1, 3, 8};
const char kMated[] = "7k/5QQ1/8/8/8/8/8/K7 b - - 0 1";
const char kKiwipete[] = "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1";

int Rounds() {
    const char* text = getenv("VARNAK_ORDER_ROUNDS");
    const int n = text ? atoi(text) : 0;
    return n > 0 ? n : 3;
}

std::vector<std::string> Answers(const std::string& text) {
    std::vector<std::string> kept;
    for (const std::string& l : Lines(text))
        if (l.compare(0, 5, "info ") != 0) kept.push_back(l);
    return kept;
}

// The move of a "bestmove" line, with or without its "ponder" reply; empty
// for any other line.
std::string BestMoveOf(const std::string& line) {
    std::istringstream in(line);
    std::string word, move, rest;
    if (!(in >> word >> move) || word != "bestmove") return "";
    if (in >> rest && (rest != "ponder" || !(in >> rest))) return "";
    return IsBestMove("bestmove " + move) ? move : "";
}

std::string Threads(int n) { return "setoption name Threads value " + std::to_string(n) + "\n"; }

// Writes each part in one write, waiting pauseMs after all but the last,
// then (with answersBeforeEnd) keeps the input open until that many answers
// have come, as a GUI would, then closes the input and waits for the engine
// to end. The end of input would otherwise stop a search that hangs.
EngineRun RunParts(const std::vector<std::string>& parts, int pauseMs = 0, int answersBeforeEnd = 0,
                   std::string* outBeforeEnd = nullptr) {
    ChildProcess engine({VARNAK_BIN});
    for (size_t i = 0; i < parts.size(); i++) {
        engine.Send(parts[i]);
        if (i + 1 < parts.size()) engine.Collect(pauseMs);
    }
    for (int i = 0; i < answersBeforeEnd; i++)
        if (!engine.WaitForPrefix("bestmove ", kAnswerMs)) break;
    if (outBeforeEnd) *outBeforeEnd = engine.Out();
    engine.CloseInput();
    EngineRun run{false, -1, "", ""};
    run.finished = engine.WaitExit(kAnswerMs, &run.status);
    run.out = engine.Out();
    run.err = engine.Err();
    return run;
}

// What a depth-1 search on one thread answers in the position.
std::string DepthOneMove(const std::string& position) {
    EngineRun run = RunParts({position + "go depth 1\n"});
    std::vector<std::string> answers = Answers(run.out);
    return answers.empty() ? "" : BestMoveOf(answers.back());
}

// A GUI that misses its ponder twice in a row: "stop" for the first search,
// a new "go ponder", at once "stop" for that one, and a timed search. The
// second "stop" must reach the second search, or it ponders for ever.
TEST(Order, TwoPonderMissesInARow) {
    for (int threads : kThreadCounts)
        for (int round = 0; round < Rounds(); round++) {
            std::string beforeEnd;
            EngineRun run = RunParts(
                {"setoption name Ponder value true\n" + Threads(threads) +
                     "position startpos moves e2e4\ngo wtime 60000 btime 60000 ponder\n",
                 "stop\nposition startpos moves e2e4 g8f6 b1c3\ngo wtime 60000 btime 56997 ponder\nstop\n"
                 "position startpos moves d2d4\ngo movetime 300\n"},
                300, 3, &beforeEnd);
            ASSERT_TRUE(ExitedCleanly(run)) << threads << " threads, round " << round << "\n" << run.out;
            EXPECT_EQ(run.err, "");
            std::vector<std::string> answers = Answers(beforeEnd);
            ASSERT_EQ(answers.size(), 3u) << threads << " threads, round " << round << "\n" << run.out;
            for (const std::string& a : answers) EXPECT_NE(BestMoveOf(a), "") << a;
        }
}

// Each sequence in one write, and the answers it must give.
struct Sequence {
    const char* name;
    std::string input;
    std::vector<std::string> answers;  // "bestmove" alone: any move
    // The last two may come either way round (an "isready" read while the
    // last search runs, which may answer first).
    bool lastTwoEitherWay = false;
};

bool Matches(const std::vector<std::string>& got, const std::vector<std::string>& want) {
    if (got.size() != want.size()) return false;
    for (size_t i = 0; i < got.size(); i++) {
        if (want[i] == "bestmove" ? BestMoveOf(got[i]).empty() : got[i] != want[i]) return false;
    }
    return true;
}

TEST(Order, EveryAnswerInTurn) {
    const std::string mated = std::string("position fen ") + kMated + "\n";
    const Sequence sequences[] = {
        // "stop" is answered in full before "isready" is read.
        {"stop, then isready", "position startpos\ngo infinite\nstop\nisready\n", {"bestmove", "readyok"}},
        // The first "isready" has nothing ahead of it; the second waits behind
        // the second position and go, which wait for the first search.
        {"isready behind a waiting go",
         "position startpos\ngo depth 9\nisready\nposition startpos moves e2e4\ngo depth 2\nisready\n",
         {"readyok", "bestmove", "bestmove", "readyok"},
         true},
        // A search without a legal move answers before anything after its go.
        {"no legal move",
         mated + "go infinite\nisready\nstop\n" + mated + "go\nisready\n",
         {"readyok", "bestmove 0000", "bestmove 0000", "readyok"}},
        // "quit" stops the search, which answers, and drops what waits.
        {"quit drops what waits", "position startpos\ngo depth 30\nquit\nposition startpos\ngo depth 1\nisready\n",
         {"bestmove"}},
        // A "stop" behind a waiting go is that search's: it answers at once.
        {"stop for a waiting go",
         "position startpos\ngo depth 6\nposition startpos moves e2e4\ngo infinite\nstop\nisready\n",
         {"bestmove", "bestmove", "readyok"}},
    };
    for (int threads : kThreadCounts)
        for (const Sequence& s : sequences)
            for (int round = 0; round < Rounds(); round++) {
                EngineRun run = RunParts({Threads(threads) + s.input});
                ASSERT_TRUE(ExitedCleanly(run)) << s.name << ", " << threads << " threads\n" << run.out;
                EXPECT_EQ(run.err, "") << s.name;
                std::vector<std::string> answers = Answers(run.out);
                const std::vector<std::string>& want = s.answers;
                if (s.lastTwoEitherWay && answers.size() == want.size() && !Matches(answers, want))
                    std::swap(answers[answers.size() - 2], answers.back());
                ASSERT_TRUE(Matches(answers, want))
                    << s.name << ", " << threads << " threads, round " << round << "\n" << run.out;
            }
}

// A conversation with the input kept open: each step is sent in one write,
// and the answers so far must have come, exactly so, before the next step is
// sent; so an answer that comes only at the end of input (which would end a
// search that hangs) fails. "bestmove" alone stands for any move.
struct Step {
    std::string input;
    std::vector<std::string> answers;  // all answers once this step is answered
    int pauseMs = 0;                   // then left to run this long
};

struct Conversation {
    const char* name;
    std::vector<Step> steps;
    bool lastTwoEitherWay = false;
};

// The start of a step's text, enough to tell which it was.
std::string Shown(const std::string& text) { return text.size() > 300 ? text.substr(0, 300) + "...\n" : text; }

// Waits until the engine has given at least n answers; false at the timeout.
bool WaitForAnswers(ChildProcess& engine, size_t n) {
    if (Answers(engine.Out()).size() >= n) return true;
    return engine.WaitForLine([&](const std::string&) { return Answers(engine.Out()).size() >= n; }, kAnswerMs);
}

void ConverseInto(const Conversation& c, int threads, std::vector<std::string>* answers) {
    SCOPED_TRACE(std::string(c.name) + ", " + std::to_string(threads) + " threads");
    ChildProcess engine({EnginePath()});
    ASSERT_TRUE(engine.Send(Threads(threads)));
    for (const Step& step : c.steps) {
        ASSERT_TRUE(engine.Send(step.input));
        ASSERT_TRUE(WaitForAnswers(engine, step.answers.size())) << "after\n" << Shown(step.input) << engine.Out();
        std::vector<std::string> got = Answers(engine.Out());
        if (c.lastTwoEitherWay && &step == &c.steps.back() && got.size() >= 2 && !Matches(got, step.answers))
            std::swap(got[got.size() - 2], got.back());
        ASSERT_TRUE(Matches(got, step.answers)) << "after\n" << Shown(step.input) << engine.Out();
        engine.Collect(step.pauseMs);
    }
    engine.CloseInput();
    int status = 0;
    ASSERT_TRUE(engine.WaitExit(kAnswerMs, &status));
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_EQ(engine.Err(), "");
    *answers = Answers(engine.Out());
}

// The answers, once the engine has ended.
std::vector<std::string> Converse(const Conversation& c, int threads) {
    std::vector<std::string> got;
    ConverseInto(c, threads, &got);
    return got;
}

// A "stop" or "ponderhit" is meant for the search of the last "go" before
// it, and reaches that search whatever waits between them: lines that wait
// for the search to be over (position, setoption, ucinewgame...), whether
// the "go" was still waiting itself when they came or not.
TEST(Order, StopAndPonderhitReachTheirSearchPastWaitingLines) {
    const std::string bareKings = "position fen 8/8/8/4k3/8/8/8/4K3 w - - 0 1\n";
    const Conversation conversations[] = {
        {"stop behind a position, for a go that waited",
         {{"position startpos\ngo movetime 300\ngo infinite\nposition startpos moves e2e4\nstop\nisready\n",
           {"bestmove", "bestmove", "readyok"}}}},
        {"ponderhit behind a setoption, for a go that waited",
         {{"position startpos\ngo movetime 300\ngo ponder movetime 200\nsetoption name Threads value 2\n"
           "ponderhit\nisready\n",
           {"bestmove", "bestmove", "readyok"}}}},
        {"stop behind a setoption, for a pondering go that waited",
         {{"position startpos\ngo movetime 300\ngo ponder\nsetoption name Threads value 2\nstop\nisready\n",
           {"bestmove", "bestmove", "readyok"}}}},
        {"stop behind several waiting lines, then a go that waits behind them",
         {{"position startpos\ngo movetime 200\ngo infinite\nucinewgame\nposition startpos moves d2d4\n"
           "setoption name Hash value 8\nstop\ngo depth 1\nisready\n",
           {"bestmove", "bestmove", "bestmove", "readyok"}}},
         true},
        {"stop behind a position, for the running search",
         {{"position startpos\ngo infinite\n", {}},
          {"position startpos moves e2e4\nisready\nstop\n", {"bestmove", "readyok"}}}},
        {"isready first behind a go that waited is answered while it runs",
         {{"position startpos\ngo movetime 200\ngo infinite\nisready\n", {"bestmove", "readyok"}},
          {"stop\n", {"bestmove", "readyok", "bestmove"}}}},
        // Analysis that has searched all there is waits for "stop" alone.
        {"ponderhit to infinite analysis that has run out",
         {{bareKings + "go infinite\n", {}, 300},
          {"ponderhit\nisready\n", {"readyok"}},
          {"stop\n", {"readyok", "bestmove"}}}},
    };
    for (int threads : {1, 4})
        for (const Conversation& c : conversations) Converse(c, threads);
}

// The clock of a pondering search runs from its "ponderhit"; more of them do
// not start it again, or a client repeating the word would keep the search
// from ever answering.
TEST(Order, OnlyTheFirstPonderhitStartsTheClock) {
    const int kRepeats = 12, kEveryMs = 100;
    ChildProcess engine({EnginePath()});
    engine.Send("position startpos\ngo ponder movetime 300\n");
    engine.Collect(kEveryMs);
    for (int i = 0; i < kRepeats && Answers(engine.Out()).empty(); i++) {
        engine.Send("ponderhit\n");
        engine.Collect(kEveryMs);
    }
    EXPECT_EQ(Answers(engine.Out()).size(), 1u) << "no answer " << kRepeats * kEveryMs
                                                << " ms after the first ponderhit\n" << engine.Out();
}

// A line sent during a search is never lost, however many wait: the queue
// holds megabytes, and past that the engine reads no more until the search
// is over, leaving the rest in the pipe. The "go" after the position must
// then search that position.
TEST(Order, NoLineIsLostWhileASearchRuns) {
    const std::string padding(5000, ' ');
    std::string fourteen;
    for (int i = 0; i < 14; i++) fourteen += "setoption name Hash value 16" + padding + "\n";
    // Beyond the queue: more than 4 MiB of positions with an "isready" now and then.
    std::string bulk;
    std::vector<std::string> bulkAnswers = {"bestmove"};
    for (int i = 1; i <= 3000; i++) {
        bulk += "position startpos moves e2e4" + std::string(2000, ' ') + "\n";
        if (i % 100 == 0) {
            bulk += "isready\n";
            bulkAnswers.push_back("readyok");
        }
    }
    for (const char* last : {"bestmove", "readyok"}) bulkAnswers.push_back(last);
    const Conversation conversations[] = {
        {"14 lines of 5 KB during infinite analysis",
         {{"position startpos\ngo infinite\n", {}, 100},
          {fourteen + "position startpos moves e2e4\nisready\nstop\ngo depth 1\nisready\n",
           {"bestmove", "readyok", "bestmove", "readyok"}}},
         true},
        {"6 MB during a timed search",
         {{"position startpos\ngo movetime 1000\n" + bulk + "position startpos moves e2e4\ngo depth 1\nisready\n",
           bulkAnswers}},
         true},
    };
    for (const Conversation& c : conversations) {
        std::vector<std::string> answers = Converse(c, 1);
        if (answers.size() < 3) continue;  // already failed
        // The last search's answer, wherever it came among the last two: Black's move after e2e4.
        const std::string move =
            BestMoveOf(answers.back()).empty() ? BestMoveOf(answers[answers.size() - 2]) : BestMoveOf(answers.back());
        CDiagrama board;
        ASSERT_EQ(MueveTexto(board, "e2e4"), 0);
        const u32 found = BuscaJugada(board, move.c_str());
        EXPECT_TRUE(found && board.EsLegal(int(found))) << c.name << ": " << move;
    }
}

// Whatever ends a search, its answer comes from a finished iteration: the
// move of the result reported just before it, and when the search got no
// further than its first iteration, the move a depth-1 search chooses (on
// one thread), never the first move generated. The "stop" or "quit" is read
// right after the "go", but a busy machine may let the search run deeper
// first, so each case has tries enough to show the first iteration's move
// (a sanitizer build on one core can need more than a handful; a try that
// shows it ends the case).
TEST(Order, AStopOrQuitAtOnceAnswersTheFirstIterationsMove) {
    const int kTries = 25;
    for (const std::string& fen : {std::string("startpos"), std::string("fen ") + kKiwipete,
                                  std::string("fen 8/5pk1/6p1/8/3P4/5K2/6PP/8 w - - 0 1")}) {
        const std::string position = "position " + fen + "\n";
        const std::string expected = DepthOneMove(position);
        ASSERT_NE(expected, "") << fen;
        for (const char* end : {"go infinite\nstop\n", "go depth 12\nquit\n"}) {
            bool firstIterationSeen = false;
            for (int i = 0; i < kTries && !firstIterationSeen; i++) {
                EngineRun run = RunParts({position + end});
                ASSERT_TRUE(ExitedCleanly(run)) << fen << end;
                std::vector<std::string> lines = Lines(run.out);
                ASSERT_GE(lines.size(), 2u) << run.out;
                Report last;
                ASSERT_TRUE(ParseReport(lines[lines.size() - 2], &last)) << run.out;
                const std::string answer = BestMoveOf(lines.back());
                EXPECT_EQ(answer, last.firstMove) << run.out;
                if (last.depth == 1) {
                    EXPECT_EQ(answer, expected) << fen << "\n" << end << run.out;
                    firstIterationSeen = true;
                }
            }
            EXPECT_TRUE(firstIterationSeen) << fen << "\n" << end;
        }
    }
}

// A position without a move reports no variation, and no "pv" word for one.
TEST(Order, AReportWithoutAVariationHasNoPvWord) {
    EngineRun run = RunParts({std::string("position fen ") + kMated + "\ngo depth 6\n"});
    ASSERT_TRUE(ExitedCleanly(run));
    int reports = 0;
    for (const std::string& l : Lines(run.out)) {
        if (l.compare(0, 5, "info ") != 0) continue;
        reports++;
        EXPECT_EQ(l.find(" pv"), std::string::npos) << l;
        EXPECT_NE(l.back(), ' ') << l;
        EXPECT_NE(l.find(" score mate 0 "), std::string::npos) << l;
    }
    EXPECT_GT(reports, 0) << run.out;
    EXPECT_EQ(Answers(run.out), std::vector<std::string>{"bestmove 0000"});
}

}  // namespace
