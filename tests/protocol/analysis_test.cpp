// What GUIs ask of an engine beyond a plain "go", through the real binary:
// pondering, several lines, a restricted root, a mate search and weakened
// play.
#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "board/Diagrama.h"
#include "board/fen.h"
#include "child_process.h"
#include "movegen/jugadas.h"
#include "uci_text.h"

namespace {

const int kAnswerMs = 60000;
const char kMateInTwo[] = "r5k1/5ppp/8/8/8/8/4RPPP/4R1K1 w - - 0 1";  // e2e8 a8e8 e1e8
const char kTwoMoves[] = "7k/8/5K2/8/8/8/8/8 b - - 0 1";              // the king has two squares

std::vector<Report> Reports(const std::string& text) {
    std::vector<Report> reports;
    for (const std::string& l : Lines(text)) {
        Report r;
        if (ParseReport(l, &r)) reports.push_back(r);
    }
    return reports;
}

std::string LastLine(const std::string& text) {
    std::vector<std::string> lines = Lines(text);
    return lines.empty() ? "" : lines.back();
}

// "ponder" in a report line is a separate word: the "info ... pv" reader
// knows nothing of it, so the answer is read here.
void ReadBestMove(const std::string& line, std::string* move, std::string* ponder) {
    std::istringstream in(line);
    std::string word;
    in >> word >> *move;
    ponder->clear();
    if (in >> word && word == "ponder") in >> *ponder;
}


// "go ponder" answers neither on its own clock nor at its depth's end: only
// "ponderhit" (then on the clock, from there) or "stop" (then at once).
TEST(Ponder, AnswersAfterPonderhitOrStop) {
    for (const char* end : {"ponderhit", "stop"}) {
        ChildProcess e({VARNAK_BIN});
        e.Send("setoption name Ponder value true\nposition startpos moves e2e4 e7e5\n"
               "go ponder wtime 300 btime 300\n");
        e.Collect(1000);  // far beyond the 300 ms budget
        EXPECT_EQ(e.Out().find("bestmove"), std::string::npos) << end << "\n" << e.Out();
        e.Send("isready\n");
        ASSERT_TRUE(e.WaitForPrefix("readyok", kAnswerMs)) << end;
        e.Send(std::string(end) + "\n");
        ASSERT_TRUE(e.WaitForPrefix("bestmove ", kAnswerMs)) << end;
        std::string move, ponder;
        ReadBestMove(LastLine(e.Out()), &move, &ponder);
        EXPECT_EQ(move.size() >= 4, true) << e.Out();
        // With Ponder on the answer names the reply it expects: the second
        // move of its variation.
        const std::vector<Report> reports = Reports(e.Out());
        ASSERT_FALSE(reports.empty());
        EXPECT_FALSE(ponder.empty()) << LastLine(e.Out());
        e.CloseInput();
        int status;
        EXPECT_TRUE(e.WaitExit(kAnswerMs, &status));
    }
}

// Pondering on a position whose search runs out of depth at once still
// waits; ponderhit then gives the answer.
TEST(Ponder, ExhaustedSearchWaitsForPonderhit) {
    ChildProcess e({VARNAK_BIN});
    e.Send(std::string("position fen ") + kMateInTwo + "\ngo ponder wtime 100000 btime 100000\n");
    e.Collect(500);
    EXPECT_EQ(e.Out().find("bestmove"), std::string::npos) << e.Out();
    e.Send("ponderhit\n");
    ASSERT_TRUE(e.WaitForPrefix("bestmove e2e8", kAnswerMs)) << e.Out();
    // Without the Ponder option the answer names no reply.
    EXPECT_EQ(LastLine(e.Out()), "bestmove e2e8");
}

TEST(Ponder, OptionOffNamesNoReply) {
    EngineRun run = ExpectCleanRun("position startpos\ngo depth 6\n");
    std::string move, ponder;
    ReadBestMove(LastLine(run.out), &move, &ponder);
    EXPECT_TRUE(ponder.empty()) << run.out;
    run = ExpectCleanRun("setoption name Ponder value true\nposition startpos\ngo depth 6\n");
    ReadBestMove(LastLine(run.out), &move, &ponder);
    EXPECT_EQ(ponder.size(), 4u) << run.out;
}

// Each iteration reports its lines best first, each with its number, each
// with another first move; the answer is the first line's move.
TEST(MultiPV, ThreeLinesBestFirst) {
    EngineRun run = ExpectCleanRun("setoption name MultiPV value 3\nposition startpos\ngo depth 6\n");
    std::vector<std::string> lines = Lines(run.out);
    ASSERT_GE(lines.size(), 7u) << run.out;
    // The last iteration: three reports before the answer.
    std::vector<std::string> last(lines.end() - 4, lines.end() - 1);
    long long previous = 1 << 30;
    std::set<std::string> firstMoves;
    for (int i = 0; i < 3; i++) {
        const std::string prefix = "info depth 6 seldepth ";
        ASSERT_EQ(last[i].compare(0, prefix.size(), prefix), 0) << last[i];
        const std::string tag = " multipv " + std::to_string(i + 1) + " score ";
        ASSERT_NE(last[i].find(tag), std::string::npos) << last[i];
        // The same line without its tag reads as an ordinary report.
        std::string plain = last[i];
        plain.erase(plain.find(tag), tag.size() - 7);
        Report r;
        ASSERT_TRUE(ParseReport(plain, &r)) << plain;
        EXPECT_LE(r.score, previous) << last[i];
        previous = r.score;
        firstMoves.insert(r.firstMove);
        if (i == 0) {
            EXPECT_EQ(lines.back(), "bestmove " + r.firstMove);
        }
    }
    EXPECT_EQ(firstMoves.size(), 3u) << run.out;
}

// A report line's words after "name", up to the next field; "" if none.
std::string Field(const std::string& line, const std::string& name) {
    std::istringstream in(line);
    for (std::string w; in >> w;)
        if (w == name) return (in >> w) ? w : "";
    return "";
}

std::vector<std::string> PvOf(const std::string& line) {
    std::vector<std::string> moves;
    const size_t at = line.find(" pv ");
    if (at == std::string::npos) return moves;
    std::istringstream in(line.substr(at + 4));
    for (std::string m; in >> m;) moves.push_back(m);
    return moves;
}

// However a search with several lines ends (a low depth, a node budget, a
// stop at any moment, on one thread or two), its reports come as whole
// iterations, "multipv 1" to "multipv 3" of one depth, the last of them
// just before the answer, and the answer and its reply are the last first
// line's first two moves.
TEST(MultiPV, EveryReportHasEveryLineAndTheAnswerIsTheFirst) {
    const struct {
        const char* go;
        int stopMs;  // -1: no stop
        int threads;
    } kCases[] = {
        {"go depth 1", -1, 1},    {"go nodes 50", -1, 1},  {"go nodes 2500", -1, 1}, {"go depth 6", -1, 2},
        {"go nodes 30000", -1, 2}, {"go infinite", 0, 1},  {"go infinite", 40, 1},   {"go infinite", 40, 2},
    };
    for (const auto& c : kCases) {
        const std::string what = std::string(c.go) + ", stop after " + std::to_string(c.stopMs) + " ms, " +
                                 std::to_string(c.threads) + " threads";
        ChildProcess e({VARNAK_BIN});
        e.Send("setoption name MultiPV value 3\nsetoption name Ponder value true\nsetoption name Threads value " +
               std::to_string(c.threads) + "\nposition startpos\nisready\n");
        ASSERT_TRUE(e.WaitForPrefix("readyok", kAnswerMs)) << what;
        e.Send(std::string(c.go) + "\n");
        if (c.stopMs >= 0) {
            e.Collect(c.stopMs);
            e.Send("stop\n");
        }
        ASSERT_TRUE(e.WaitForPrefix("bestmove ", kAnswerMs)) << what;
        std::vector<std::string> reports;
        for (const std::string& l : Lines(e.Out()))
            if (l.compare(0, 11, "info depth ") == 0) reports.push_back(l);
        ASSERT_FALSE(reports.empty()) << what;
        ASSERT_EQ(reports.size() % 3, 0u) << what << "\n" << e.Out();
        for (size_t i = 0; i < reports.size(); i++) {
            EXPECT_EQ(Field(reports[i], "multipv"), std::to_string(i % 3 + 1)) << what << "\n" << reports[i];
            EXPECT_EQ(Field(reports[i], "depth"), Field(reports[i - i % 3], "depth")) << what << "\n" << reports[i];
        }
        const std::vector<std::string> first = PvOf(reports[reports.size() - 3]);
        ASSERT_FALSE(first.empty()) << what << "\n" << e.Out();
        std::string move, ponder;
        ReadBestMove(LastLine(e.Out()), &move, &ponder);
        EXPECT_EQ(move, first[0]) << what << "\n" << e.Out();
        // A line of one move (at depth 1) names no reply.
        EXPECT_EQ(ponder, first.size() > 1 ? first[1] : "") << what << "\n" << e.Out();
    }
}

// No more lines than moves: two here, whatever was asked.
TEST(MultiPV, NoMoreLinesThanLegalMoves) {
    EngineRun run = ExpectCleanRun(std::string("setoption name MultiPV value 3\nposition fen ") + kTwoMoves +
                             "\ngo depth 5\n");
    EXPECT_NE(run.out.find(" multipv 1 "), std::string::npos) << run.out;
    EXPECT_NE(run.out.find(" multipv 2 "), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find(" multipv 3 "), std::string::npos) << run.out;
    EXPECT_EQ(LastLine(run.out).compare(0, 9, "bestmove "), 0) << run.out;
    // One line asked for: the reports carry no line number at all.
    run = ExpectCleanRun("position startpos\ngo depth 6\n");
    EXPECT_EQ(run.out.find("multipv"), std::string::npos) << run.out;
}

// A game that is over at the root reports once, at depth 0, whatever the
// limit and the lines asked for, then answers with the null move.
TEST(GameOver, ReportsOnceAtDepthZero) {
    const struct {
        const char* fen;
        const char* score;
    } kRoots[] = {
        {"rnb1kbnr/pppp1ppp/8/4p3/6Pq/5P2/PPPPP2P/RNBQKBNR w KQkq - 1 3", "score mate 0 "},  // mated
        {"7k/5Q2/6K1/8/8/8/8/8 b - - 0 1", "score cp 0 "},                                 // stalemate
    };
    for (const auto& root : kRoots) {
        for (const char* go : {"go depth 8", "go infinite"}) {
            ChildProcess e({VARNAK_BIN});
            e.Send(std::string("setoption name MultiPV value 3\nposition fen ") + root.fen + "\n" + go + "\n");
            e.Collect(100);
            e.Send("stop\n");
            ASSERT_TRUE(e.WaitForPrefix("bestmove ", kAnswerMs)) << root.fen << " " << go;
            const std::vector<std::string> lines = Lines(e.Out());
            ASSERT_EQ(lines.size(), 2u) << root.fen << " " << go << "\n" << e.Out();
            EXPECT_EQ(lines[0].compare(0, 24, "info depth 0 seldepth 0 "), 0) << lines[0];
            EXPECT_NE(lines[0].find(root.score), std::string::npos) << lines[0];
            EXPECT_EQ(lines[0].find(" pv"), std::string::npos) << lines[0];
            EXPECT_EQ(lines[1], "bestmove 0000");
        }
    }
}

// Only the listed legal moves are searched; a word that is no legal move is
// passed over, and the words after the list are read as parameters.
TEST(SearchMoves, RestrictTheRoot) {
    EngineRun run = ExpectCleanRun("position startpos\ngo searchmoves e2e5 a2a3 h2h3 zz depth 6\n");
    const std::vector<Report> reports = Reports(run.out);
    ASSERT_FALSE(reports.empty()) << run.out;
    EXPECT_EQ(reports.back().depth, 6) << run.out;
    for (const Report& r : reports) EXPECT_TRUE(r.firstMove == "a2a3" || r.firstMove == "h2h3") << r.firstMove;
    const std::string answer = LastLine(run.out);
    EXPECT_TRUE(answer == "bestmove a2a3" || answer == "bestmove h2h3") << answer;

    // A list without a legal move leaves the whole root; its clock is read.
    ChildProcess e({VARNAK_BIN});
    e.Send("position startpos\ngo searchmoves e2e5 wtime 2000 btime 2000\n");
    EXPECT_TRUE(e.WaitForPrefix("bestmove ", kAnswerMs)) << e.Out();
}

// A mate in two is found and ends the search by itself.
TEST(GoMate, EndsWhenTheMateIsFound) {
    ChildProcess e({VARNAK_BIN});
    e.Send(std::string("position fen ") + kMateInTwo + "\ngo mate 2\n");
    ASSERT_TRUE(e.WaitForPrefix("bestmove ", kAnswerMs)) << e.Out();
    EXPECT_EQ(LastLine(e.Out()), "bestmove e2e8");
    const std::vector<Report> reports = Reports(e.Out());
    ASSERT_FALSE(reports.empty()) << e.Out();
    EXPECT_EQ(reports.back().scoreKind, "mate");
    EXPECT_EQ(reports.back().score, 2);
    // No mate in one there: the mate in two does not end the search, which
    // goes on to its depth cap.
    ChildProcess f({VARNAK_BIN});
    f.Send(std::string("position fen ") + kMateInTwo + "\ngo mate 1\n");
    ASSERT_TRUE(f.WaitForPrefix("bestmove ", kAnswerMs)) << f.Out();
    const std::vector<Report> deeper = Reports(f.Out());
    ASSERT_FALSE(deeper.empty());
    EXPECT_EQ(deeper.back().depth, 65);
    // Piped, a mate search with a depth as well runs to its mate (the end of
    // input ends one that has none, as it ends infinite analysis).
    EngineRun run = ExpectCleanRun(std::string("position fen ") + kMateInTwo + "\ngo mate 2 depth 20\n");
    EXPECT_EQ(LastLine(run.out), "bestmove e2e8");
    EXPECT_NE(run.out.find("score mate 2 "), std::string::npos) << run.out;
}

// Weakened play sees less: the lowest strength never reaches the depth that
// full strength reaches on the same clock at once; every strength answers
// with a legal move.
TEST(LimitStrength, SeesLessAndAnswersLegally) {
    const std::string position = "position startpos moves e2e4\ngo wtime 60000 btime 60000\n";
    EngineRun full = ExpectCleanRun(position);
    const std::vector<Report> fullReports = Reports(full.out);
    ASSERT_FALSE(fullReports.empty());
    EXPECT_GE(fullReports.back().depth, 7);
    for (const char* elo : {"1000", "1500", "2000"}) {
        EngineRun run = ExpectCleanRun(std::string("setoption name UCI_LimitStrength value true\n") +
                                 "setoption name UCI_Elo value " + elo + "\n" + position);
        const std::string answer = LastLine(run.out);
        ASSERT_EQ(answer.compare(0, 9, "bestmove "), 0) << elo << "\n" << run.out;
        CDiagrama board;
        ASSERT_EQ(board.LeeFen(kFenInicial), 1);
        ASSERT_EQ(MueveTexto(board, "e2e4"), 0);
        const u32 move = BuscaJugada(board, answer.substr(9).c_str());
        EXPECT_TRUE(move != 0 && board.EsLegal(int(move))) << answer;
        if (std::string(elo) == "1000") {
            for (const Report& r : Reports(run.out)) EXPECT_LT(r.depth, 7) << run.out;
        }
    }
}

}  // namespace
