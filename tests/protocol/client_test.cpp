// What a client library reads: the common ones take the "info" lines that
// came since the command they sent last ("go", or "ponderhit" for a move
// pondered on) and give the caller the last score among them with the
// answer. Every answer must then come with a score, whatever ended the
// search, and a pondering search must not answer before it is told to.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "child_process.h"
#include "uci_text.h"

namespace {

const int kAnswerMs = 60000;

// One answer as such a client hands it over: the move, the reply it
// expects, and the score of the last report since the command.
struct ClientResult {
    std::string move, ponder;
    bool scored = false;
    std::string score;  // "cp 12", "mate 3"
};

// The score words of an "info" line, read as a client reads them: the two
// words after "score", wherever they stand; none for other lines.
std::string ScoreOf(const std::string& line) {
    std::istringstream in(line);
    std::string word, kind, value;
    in >> word;
    if (word != "info") return "";
    while (in >> word)
        if (word == "score" && in >> kind >> value && (kind == "cp" || kind == "mate")) return kind + " " + value;
    return "";
}

// Drives one engine: sends a command and reads what follows it up to the answer.
class Client {
public:
    Client() : engine_({VARNAK_BIN}) {}

    void Send(const std::string& text) { engine_.Send(text); }

    // Sends text (whose last command starts what is answered) and collects
    // the lines that follow it, up to and including the bestmove.
    ClientResult Ask(const std::string& text) {
        engine_.Send(text);
        ClientResult r;
        const bool answered = engine_.WaitForLine(
            [&](const std::string& line) {
                const std::string score = ScoreOf(line);
                if (!score.empty()) {
                    r.scored = true;
                    r.score = score;
                }
                if (line.compare(0, 9, "bestmove ") != 0) return false;
                std::istringstream in(line);
                std::string word;
                in >> word >> r.move;
                if (in >> word && word == "ponder") in >> r.ponder;
                return true;
            },
            kAnswerMs);
        EXPECT_TRUE(answered) << text << "\n" << engine_.Out();
        return r;
    }

    // Everything after the last line read so far, for a check that no
    // answer has come.
    bool AnsweredWithin(int ms) {
        return engine_.WaitForPrefix("bestmove ", ms);
    }

    std::string Out() const { return engine_.Out(); }

private:
    ChildProcess engine_;
};

TEST(Client, AnalysisAtDepthOneHasAScore) {
    Client c;
    for (const char* go : {"go depth 1\n", "go nodes 1\n", "go movetime 1\n"}) {
        const ClientResult r = c.Ask(std::string("position startpos\n") + go);
        EXPECT_TRUE(r.scored) << go << c.Out();
        EXPECT_EQ(r.score.compare(0, 3, "cp "), 0) << r.score;
    }
}

// A game of a few moves with Ponder on: the engine's own moves under a short
// clock, and each expected reply pondered on and then played, so that the
// answer comes with "ponderhit", often at once (the pondering used up the
// move's time).
TEST(Client, PonderedMovesHaveAScoreSinceThePonderhit) {
    Client c;
    c.Send("setoption name Ponder value true\nucinewgame\n");
    std::string moves;
    // The first move at a fixed depth, so that it surely names a reply.
    ClientResult r = c.Ask("position startpos\ngo depth 3\n");
    for (int turn = 0; turn < 6; turn++) {
        ASSERT_TRUE(r.scored) << "turn " << turn << "\n" << c.Out();
        ASSERT_FALSE(r.ponder.empty()) << c.Out();
        moves += " " + r.move + " " + r.ponder;
        c.Send("position startpos moves" + moves + "\ngo ponder wtime 300 btime 300\n");
        // Long enough to run out of depth or time before the reply comes.
        EXPECT_FALSE(c.AnsweredWithin(100)) << "answered while pondering\n" << c.Out();
        r = c.Ask("ponderhit\n");
    }
    ASSERT_TRUE(r.scored) << c.Out();
}

TEST(Client, WeakenedPlayHasAScore) {
    for (const char* elo : {"1000", "1300"}) {
        Client c;
        c.Send(std::string("setoption name UCI_LimitStrength value true\nsetoption name UCI_Elo value ") + elo +
               "\nucinewgame\n");
        std::string moves;
        for (int turn = 0; turn < 6; turn++) {
            const ClientResult r = c.Ask("position startpos moves" + moves + "\ngo wtime 5000 btime 5000\n");
            ASSERT_TRUE(r.scored) << elo << ", turn " << turn << "\n" << c.Out();
            moves += " " + r.move;
        }
    }
}

// A pondering search waits for "ponderhit" or "stop" under every limit it
// was given; once told, a limit it has used up answers at once. After
// "stop" the client reads the reports since "go" (it stopped its own
// command); after "ponderhit" those since the "ponderhit".
TEST(Client, PonderingWaitsUnderEveryLimit) {
    const struct {
        const char* position;
        const char* limit;
    } cases[] = {
        {"startpos moves e2e4", "nodes 100000"},
        {"startpos moves e2e4", "depth 3"},
        {"fen r5k1/5ppp/8/8/8/8/4RPPP/4R1K1 w - - 0 1", "mate 2"},
        {"startpos moves e2e4", "movetime 50"},
        {"startpos moves e2e4", "wtime 100 btime 100"},
    };
    for (const auto& k : cases) {
        for (const char* end : {"ponderhit\n", "stop\n"}) {
            Client c;
            c.Send(std::string("setoption name Ponder value true\nposition ") + k.position + "\ngo ponder " + k.limit +
                   "\n");
            EXPECT_FALSE(c.AnsweredWithin(800)) << k.limit << "\n" << c.Out();
            const ClientResult r = c.Ask(end);
            EXPECT_FALSE(r.move.empty()) << k.limit << ", " << end << c.Out();
            if (end[0] == 'p') {
                EXPECT_TRUE(r.scored) << k.limit << ", " << end << c.Out();
            } else {
                EXPECT_NE(WithoutReports(c.Out()), c.Out()) << k.limit << ", " << end;
            }
        }
    }
}

}  // namespace
