// Real play: short games against Debian's stockfish at its weakest setting,
// through pipes. Before every Varnak move stockfish lists the legal moves of
// the same position ("go perft 1"), and Varnak's bestmove must be one of them.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "../child_process.h"
#include "../uci_text.h"

namespace {

const char kStockfish[] = "/usr/games/stockfish";
const int kAnswerMs = 30000;
const int kMaxPlies = 60;

// One engine on the other end of a pipe, seen line by line.
class Engine {
public:
    explicit Engine(const char* path) : process_({path}) {}

    void Send(const std::string& line) { ASSERT_TRUE(process_.Send(line + "\n")) << line; }

    // The lines up to and including the first that starts with prefix.
    std::vector<std::string> ReadUntil(const std::string& prefix) {
        std::vector<std::string> lines;
        bool found = process_.WaitForLine(
            [&](const std::string& l) {
                lines.push_back(l);
                return l.compare(0, prefix.size(), prefix) == 0;
            },
            kAnswerMs);
        EXPECT_TRUE(found) << "no '" << prefix << "' within the timeout";
        if (!found) lines.clear();
        return lines;
    }

    std::string BestMove(const std::string& position, int movetimeMs) {
        return Go(position, "go movetime " + std::to_string(movetimeMs));
    }

    std::string Go(const std::string& position, const std::string& go) {
        Send(position);
        Send(go);
        std::vector<std::string> lines = ReadUntil("bestmove ");
        if (lines.empty()) return "";
        std::string last = lines.back().substr(9);
        return last.substr(0, last.find(' '));
    }

    void Quit() {
        process_.Send("quit\n");
        int status = -1;
        EXPECT_TRUE(process_.WaitExit(kAnswerMs, &status));
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }

    const std::string& Err() const { return process_.Err(); }

private:
    ChildProcess process_;
};

std::vector<std::string> LegalMoves(Engine& oracle, const std::string& position) {
    oracle.Send(position);
    oracle.Send("go perft 1");
    std::vector<std::string> moves;
    for (const std::string& line : oracle.ReadUntil("Nodes searched")) {
        // "e2e4: 1", one line per legal move.
        LineCursor c(line);
        std::string move;
        if (c.Move(&move) && c.Lit(": 1") && c.AtEnd()) moves.push_back(move);
    }
    return moves;
}

struct Game {
    std::string start;  // "startpos" or "fen ..."
    bool varnakWhite;
    int clockMs;  // 0: every move by movetime; else Varnak plays on a clock that starts here
};

TEST(RealPlay, ShortGamesAgainstStockfishWithoutAnIllegalMove) {
    if (access(kStockfish, X_OK) != 0) GTEST_SKIP() << kStockfish << " is not installed";
    Engine stockfish(kStockfish);
    stockfish.Send("uci");
    stockfish.ReadUntil("uciok");
    stockfish.Send("setoption name UCI_LimitStrength value true");
    stockfish.Send("setoption name UCI_Elo value 1350");
    stockfish.Send("isready");
    stockfish.ReadUntil("readyok");

    Engine varnak(VARNAK_BIN);
    varnak.Send("uci");
    varnak.ReadUntil("uciok");
    varnak.Send("setoption name Hash value 16");

    const Game games[] = {
        {"startpos", true, 0},
        {"startpos", false, 0},
        {"fen r1bqkbnr/pppp1ppp/2n5/4p3/4P3/5N2/PPPP1PPP/RNBQKB1R w KQkq - 2 3", false, 0},
        {"fen 8/5pk1/6p1/8/3P4/5K2/6PP/8 w - - 0 1", true, 0},
        // A short sudden-death clock that runs down to its last milliseconds.
        {"startpos", true, 40},
    };
    for (const Game& game : games) {
        varnak.Send("ucinewgame");
        varnak.Send("isready");
        varnak.ReadUntil("readyok");
        stockfish.Send("ucinewgame");
        // Whose turn it is at the start follows from the FEN's side field.
        bool whiteToMove = game.start.find(" b ") == std::string::npos;
        std::string moves;
        int plies = 0;
        int clock = game.clockMs;
        for (; plies < kMaxPlies; plies++) {
            std::string position = "position " + game.start + (moves.empty() ? "" : " moves" + moves);
            std::vector<std::string> legal = LegalMoves(stockfish, position);
            if (legal.empty()) break;  // mate or stalemate
            std::string move;
            if (whiteToMove == game.varnakWhite) {
                if (game.clockMs == 0) {
                    move = varnak.BestMove(position, 50);
                } else {
                    // The opponent's clock stands still; Varnak's loses the
                    // wall time of its answer, but never runs out entirely,
                    // so the last moves are played on a clock of a few ms.
                    std::string side = whiteToMove ? "wtime " : "btime ";
                    std::string other = whiteToMove ? " btime " : " wtime ";
                    auto started = std::chrono::steady_clock::now();
                    move = varnak.Go(position, "go " + side + std::to_string(clock) + other + "60000");
                    auto spent = std::chrono::duration_cast<std::chrono::milliseconds>(
                                     std::chrono::steady_clock::now() - started)
                                     .count();
                    clock = std::max(5, clock - int(spent));
                }
                ASSERT_NE(std::find(legal.begin(), legal.end(), move), legal.end())
                    << "illegal move '" << move << "' after " << position;
            } else {
                move = stockfish.BestMove(position, 50);
                ASSERT_NE(std::find(legal.begin(), legal.end(), move), legal.end()) << move;
            }
            moves += " " + move;
            whiteToMove = !whiteToMove;
        }
        EXPECT_GT(plies, 0) << game.start;
        printf("%s: %d plies%s", game.start.c_str(), plies, plies < kMaxPlies ? ", ended on the board" : "");
        if (game.clockMs) printf(", Varnak's clock down to %d ms", clock);
        printf("\n");
    }
    varnak.Quit();
    stockfish.Quit();
    EXPECT_EQ(varnak.Err(), "");
}

}  // namespace
