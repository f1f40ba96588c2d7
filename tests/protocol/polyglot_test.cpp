// Varnak behind an adapter written elsewhere: Debian's polyglot drives it as
// an xboard engine for a few moves of a game on a clock. What polyglot tells
// the GUI must be what the engine said: legal moves, and thinking lines whose
// depth, score, time, nodes and variation come from the engine's reports
// (read back from polyglot's own log of the engine's output).
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "board/Diagrama.h"
#include "board/fen.h"
#include "board/move.h"
#include "movegen/jugadas.h"
#include "movegen/perft.h"
#include "tests/protocol/child_process.h"
#include "tests/protocol/uci_text.h"

namespace {

const char kPolyglot[] = "/usr/games/polyglot";
// Generous: the sanitizer build answers several times slower.
const int kAnswerMs = 30000;
const int kEngineMoves = 4;
// Both clocks start at five seconds, in the centiseconds of xboard's "time".
const int kClockCs = 500;

std::vector<std::string> Words(const std::string& text) {
    std::vector<std::string> words;
    std::istringstream in(text);
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

std::vector<std::string> LegalMoves(CDiagrama& board) {
    CDivision division[kMaxJugadas];
    int n = PerftRaiz(board, 1, division);
    std::vector<std::string> moves;
    char texto[kLargoTextoJugada];
    for (int i = 0; i < n; i++) moves.push_back(TextoJugada(division[i].jugada, texto));
    return moves;
}

std::string Fen(const CDiagrama& board) {
    char fen[kLargoFen];
    return board.EscribeFen(fen);
}

// One search report as the engine printed it.
struct EngineReport {
    Report report;
    std::vector<std::string> pv;
};

// One thinking line as polyglot relays it: "DEPTH SCORE CENTISECONDS NODES PV...".
struct Thinking {
    long long depth, score, centiseconds, nodes;
    std::vector<std::string> pv;
};

bool ParseThinking(const std::string& line, Thinking* t) {
    std::vector<std::string> w = Words(line);
    if (w.size() < 5) return false;
    char* end = nullptr;
    long long* fields[] = {&t->depth, &t->score, &t->centiseconds, &t->nodes};
    for (int i = 0; i < 4; i++) {
        *fields[i] = strtoll(w[i].c_str(), &end, 10);
        if (w[i].empty() || *end) return false;
    }
    t->pv.assign(w.begin() + 4, w.end());
    return true;
}

// Polyglot writes the variation in SAN; a SAN move names the destination
// square (and the promotion piece) of its coordinate move, or is a castling.
bool SanNamesMove(const std::string& san, const std::string& move) {
    if (san.compare(0, 5, "O-O-O") == 0) return (move == "e1c1" || move == "e8c8");
    if (san.compare(0, 3, "O-O") == 0) return (move == "e1g1" || move == "e8g8");
    if (san.find(move.substr(2, 2)) == std::string::npos) return false;
    if (move.size() == 5) return san.find(std::string("=") + char(toupper(move[4]))) != std::string::npos;
    return san.find('=') == std::string::npos;
}

// Why a relayed line does not carry the report it came from; empty when it does.
std::string Mismatch(const Thinking& t, const EngineReport& e) {
    const Report& r = e.report;
    if (t.depth != r.depth) return "depth";
    // Mate scores take xboard's large-number form; only their sign is fixed.
    if (r.scoreKind == "cp" ? t.score != r.score : (t.score > 0) != (r.score > 0)) return "score";
    // Milliseconds become centiseconds, rounded through a floating-point
    // number of seconds: a half may go either way.
    if (std::llabs(t.centiseconds * 10 - r.time) > 5) return "time";
    if (t.nodes != r.nodes) return "nodes";
    if (t.pv.size() != e.pv.size()) return "variation length";
    for (size_t i = 0; i < t.pv.size(); i++)
        if (!SanNamesMove(t.pv[i], e.pv[i])) return "variation move " + t.pv[i] + " for " + e.pv[i];
    return "";
}

// The xboard feature polyglot announces for a UCI option line: "option name
// N type spin default D min A max B" becomes option="N -spin D A B", and Hash
// and Threads become xboard's own "memory" and "cores" commands. Empty for
// lines that are no option and for types this test does not map.
std::string XboardFeature(const std::string& line) {
    const std::string head = "option name ";
    size_t type = line.find(" type ");
    if (line.compare(0, head.size(), head) != 0 || type == std::string::npos) return "";
    const std::string name = line.substr(head.size(), type - head.size());
    const std::vector<std::string> w = Words(line.substr(type + 6));
    if (name == "Hash") return "memory=1";
    if (name == "Threads") return "smp=1";
    // Chess960 is one of xboard's variants.
    if (name == "UCI_Chess960") return "variants=\"normal,fischerandom\"";
    // Pondering is xboard's "hard" and "easy", which polyglot turns into the option itself.
    if (name == "Ponder") return "";
    std::string form;
    if (w.size() == 1 && w[0] == "button") form = "-button";
    if (w.size() == 7 && w[0] == "spin" && w[1] == "default" && w[3] == "min" && w[5] == "max")
        form = "-spin " + w[2] + " " + w[4] + " " + w[6];
    if (w.size() == 3 && w[0] == "check") form = std::string("-check ") + (w[2] == "true" ? "1" : "0");
    return form.empty() ? "" : "option=\"" + name + " " + form + "\"";
}

class TempDir {
public:
    TempDir() {
        char name[] = "/tmp/varnak_polyglot_XXXXXX";
        if (mkdtemp(name)) path_ = name;
    }
    ~TempDir() {
        std::error_code ignored;  // a folder left behind in /tmp harms no test
        if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
    }
    const std::string& Path() const { return path_; }

private:
    std::string path_;
};

TEST(Polyglot, RelaysLegalMovesAndTheEnginesThinkingOnAClock) {
    if (access(kPolyglot, X_OK) != 0) GTEST_SKIP() << kPolyglot << " is not installed";
    TempDir dir;
    ASSERT_FALSE(dir.Path().empty());
    // Polyglot looks for its settings under the home folder: this test's own.
    setenv("HOME", dir.Path().c_str(), 1);
    const std::string log = dir.Path() + "/polyglot.log";
    // Polyglot reads the engine command as a shell would (wordexp): the path,
    // which may hold spaces, goes in single quotes.
    std::string command = "'";
    for (const char* c = VARNAK_BIN; *c; c++) command += *c == '\'' ? std::string("'\\''") : std::string(1, *c);
    command += "'";
    ChildProcess polyglot({kPolyglot, "-noini", "-ec", command, "-log", "true", "-lf", log});
    ASSERT_TRUE(polyglot.Started());
    auto send = [&](const std::string& text) { ASSERT_TRUE(polyglot.Send(text)) << text; };

    send("xboard\nprotover 2\n");
    ASSERT_TRUE(polyglot.WaitForPrefix("feature done=1", kAnswerMs)) << polyglot.Out();
    // The name and the options polyglot read from the answer to "uci".
    const std::string name = Lines(kUci)[0].substr(std::string("id name ").size());
    EXPECT_NE(polyglot.Out().find("feature myname=\"" + name + "\"\n"), std::string::npos) << polyglot.Out();
    int optionsSeen = 0;
    for (const std::string& option : Lines(kUci)) {
        std::string feature = XboardFeature(option);
        if (feature.empty()) continue;
        optionsSeen++;
        EXPECT_NE(polyglot.Out().find("feature " + feature + "\n"), std::string::npos) << feature;
    }
    EXPECT_GT(optionsSeen, 0);

    send("new\npost\nlevel 0 0:05 0\n");
    CDiagrama board;
    ASSERT_TRUE(board.LeeFen(kFenInicial, 0));
    int clockCs = kClockCs;
    std::vector<int> clocksSent;
    for (int i = 0; i < kEngineMoves; i++) {
        // White, the engine, thinks on its clock; black's stands still.
        clocksSent.push_back(clockCs);
        send("time " + std::to_string(clockCs) + "\notim " + std::to_string(kClockCs) + "\n");
        auto started = std::chrono::steady_clock::now();
        if (i == 0) {
            send("go\n");
        } else {
            // Black, the test, answers with its first legal move.
            std::vector<std::string> legal = LegalMoves(board);
            ASSERT_FALSE(legal.empty()) << Fen(board);
            ASSERT_EQ(MueveTexto(board, legal[0].c_str()), 0) << legal[0];
            send("usermove " + legal[0] + "\n");
        }
        std::string line;
        ASSERT_TRUE(polyglot.WaitForLine(
            [&](const std::string& l) {
                line = l;
                return l.compare(0, 5, "move ") == 0;
            },
            kAnswerMs))
            << "no move from polyglot; it wrote:\n"
            << polyglot.Out();
        long spentCs = long(std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() -
                                                                                    started)
                                .count() /
                            10);
        EXPECT_LT(spentCs, clockCs) << "move " << i + 1 << " overran the clock";
        clockCs = std::max(1, int(clockCs - spentCs));
        const std::string move = line.substr(5);
        std::vector<std::string> legal = LegalMoves(board);
        ASSERT_NE(std::find(legal.begin(), legal.end(), move), legal.end())
            << "illegal move '" << move << "' in " << Fen(board);
        ASSERT_EQ(MueveTexto(board, move.c_str()), 0) << move;
    }
    send("quit\n");
    int status = -1;
    ASSERT_TRUE(polyglot.WaitExit(kAnswerMs, &status));
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;

    std::ifstream logFile(log);
    std::stringstream logText;
    logText << logFile.rdbuf();
    std::vector<EngineReport> reports;
    std::vector<std::string> clocks;
    for (const std::string& l : Lines(logText.str())) {
        const std::string fromEngine = "Engine->Adapter: ";
        size_t at = l.find(fromEngine);
        if (at != std::string::npos && l.compare(at + fromEngine.size(), 5, "info ") == 0) {
            std::string text = l.substr(at + fromEngine.size());
            EngineReport e;
            ASSERT_TRUE(ParseReport(text, &e.report)) << text;
            e.pv = Words(text.substr(text.find(" pv ") + 4));
            reports.push_back(e);
        }
        const std::string toEngine = "Adapter->Engine: go ";
        at = l.find(toEngine);
        if (at != std::string::npos) clocks.push_back(l.substr(at + toEngine.size()));
    }

    // Polyglot converted each clock to milliseconds in its "go".
    ASSERT_EQ(clocks.size(), clocksSent.size()) << logText.str();
    for (size_t i = 0; i < clocks.size(); i++)
        EXPECT_EQ(clocks[i], "wtime " + std::to_string(clocksSent[i] * 10) + " btime " +
                                 std::to_string(kClockCs * 10));

    // Every report was relayed, in order; polyglot repeats the last one of a
    // search when the move comes.
    std::vector<Thinking> relayed;
    for (const std::string& l : Lines(polyglot.Out())) {
        Thinking t;
        if (ParseThinking(l, &t)) relayed.push_back(t);
    }
    ASSERT_FALSE(reports.empty()) << logText.str();
    size_t next = 0;
    bool someScore = false;
    for (const Thinking& t : relayed) {
        if (next < reports.size() && Mismatch(t, reports[next]).empty()) {
            someScore = someScore || t.score != 0;
            next++;
            continue;
        }
        ASSERT_GT(next, 0u) << "a thinking line before any report";
        std::string why = Mismatch(t, reports[next - 1]);
        ASSERT_EQ(why, "") << "thinking line " << t.depth << " " << t.score << " " << t.centiseconds << " "
                           << t.nodes << " does not carry the report's " << why;
    }
    EXPECT_EQ(next, reports.size()) << "reports never relayed";
    // A score of 0 throughout would pass even if polyglot had read none.
    EXPECT_TRUE(someScore);
}

}  // namespace
