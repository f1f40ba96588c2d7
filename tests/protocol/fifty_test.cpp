// The fifty-move rule through the real binary: the halfmove clock of
// "position fen", carried through the moves after it, decides the score.
#include <gtest/gtest.h>

#include <string>

#include "child_process.h"
#include "uci_text.h"

namespace {

// White is a queen up and has only reversible moves.
const std::string kQueenUp = "8/8/8/4k3/8/8/8/3QK3 w - - ";
// Board fields of 76 characters, white a queen down: at a clock of 100
// every reversible move draws, and the rest lose.
const std::string kCrowded = "r1b1k1nr/p1p1p1p1/1p1p1p1p/1q1b1n2/1N1B4/P1P1P1P1/1P1P1P1P/R1B1K1NR w KQkq - ";

TEST(FiftyMoveRule, TheClockOfThePositionDecides) {
    const struct {
        const char* name;
        std::string position;
        int depth;
        std::string kind;  // of the final score
        long long least, most;
        std::string bestMove;  // empty: any
    } cases[] = {
        {"queen up, clock 99", kQueenUp + "99 1", 6, "cp", 0, 0, ""},
        {"queen up, fresh clock", kQueenUp + "0 1", 6, "cp", 500, 5000, ""},
        {"clock 97 and two moves", kQueenUp + "97 1 moves d1d2 e5e6", 6, "cp", 0, 0, ""},
        {"clock 0 and two moves", kQueenUp + "0 1 moves d1d2 e5e6", 6, "cp", 500, 5000, ""},
        {"mate on the hundredth ply", "6k1/5ppp/8/8/8/8/5PPP/3R2K1 w - - 99 1", 4, "mate", 1, 1, "d1d8"},
        {"long board fields, clock 100", kCrowded + "100 1", 3, "cp", 0, 0, ""},
        {"long board fields, clock 10", kCrowded + "10 1", 3, "cp", -5000, -500, ""},
    };
    for (const auto& c : cases) {
        EngineRun run = ExpectCleanRun("position fen " + c.position + "\ngo depth " + std::to_string(c.depth) + "\n");
        Report last{};
        bool reported = false;
        std::string answer;
        for (const std::string& l : Lines(run.out)) {
            Report r;
            if (ParseReport(l, &r)) {
                last = r;
                reported = true;
            }
            if (IsBestMove(l)) answer = l.substr(9);
        }
        ASSERT_TRUE(reported) << c.name << "\n" << run.out;
        EXPECT_EQ(last.depth, c.depth) << c.name;
        EXPECT_EQ(last.scoreKind, c.kind) << c.name;
        EXPECT_GE(last.score, c.least) << c.name;
        EXPECT_LE(last.score, c.most) << c.name;
        EXPECT_GE(answer.size(), 4u) << c.name << "\n" << run.out;
        if (!c.bestMove.empty()) {
            EXPECT_EQ(answer, c.bestMove) << c.name;
        }
    }
}

}  // namespace
