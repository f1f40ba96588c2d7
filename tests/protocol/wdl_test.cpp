// Win/draw/loss odds: the model's values and shape, and the "wdl" field of
// the reports through the real binary, with UCI_ShowWDL on and off.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "board/Diagrama.h"
#include "board/fen.h"
#include "child_process.h"
#include "protocol/wdl.h"
#include "search/score.h"
#include "uci_text.h"

// Beside CWdl, where the test macros look for them.
static bool operator==(const CWdl& a, const CWdl& b) {
    return a.win == b.win && a.draw == b.draw && a.loss == b.loss;
}
static std::ostream& operator<<(std::ostream& o, const CWdl& w) {
    return o << w.win << " " << w.draw << " " << w.loss;
}

namespace {

int MaterialOf(const char* fen) {
    CDiagrama board;
    EXPECT_EQ(board.LeeFen(fen, 0), 1) << fen;
    return MaterialLeft(board);
}

TEST(MaterialLeft, CountsBothSidesPieces) {
    const struct {
        const char* fen;
        int material;
    } cases[] = {
        {kFenInicial, 78},
        {"4k3/8/8/8/8/8/8/4K3 w - - 0 1", 0},
        {"4k3/8/8/8/8/8/4Q3/4K3 b - - 0 1", 9},
        // Promoted pieces count as what they became.
        {"qqq1k3/8/8/8/8/8/PP6/NBR1K3 w - - 0 1", 27 + 2 + 3 + 3 + 5},
        {"8/5pk1/6p1/8/3R4/6P1/5PK1/2r5 b - - 0 1", 4 + 5 + 5},
    };
    for (const auto& c : cases) EXPECT_EQ(MaterialOf(c.fen), c.material) << c.fen;
}

// Values of the fitted model worked out from its formula and constants
// outside the engine (with the fitting script's own code), away from
// rounding ties: they catch a constant in the wrong place, a wrong scale of
// the material or a clamp at the wrong end.
TEST(WinDrawLoss, FittedValues) {
    const struct {
        int score, material;
        CWdl odds;
    } cases[] = {
        {0, 78, {392, 216, 392}},
        {35, 78, {480, 211, 309}},
        {-120, 64, {99, 208, 693}},
        {150, 50, {792, 140, 68}},
        {100, 40, {637, 238, 125}},
        {250, 24, {782, 200, 18}},
        {-60, 12, {50, 815, 135}},
        {80, 3, {128, 837, 35}},
        {400, 78, {976, 14, 10}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WinDrawLoss(c.score, c.material), c.odds) << "score " << c.score << ", material " << c.material;
}

// Over every score short of a mate and materials from bare kings to more
// than the start: the three add up to 1000 and none is negative, the win
// chance never falls and the loss chance never rises as the score rises,
// and the loss chance is the win chance of the opposite score.
TEST(WinDrawLoss, OddsAddUpFollowTheScoreAndMirror) {
    for (int material : {0, 5, 10, 17, 30, 45, 60, 78, 95}) {
        CWdl last = WinDrawLoss(-kMateReportBound, material);
        for (int score = -kMateReportBound; score <= kMateReportBound; score++) {
            const CWdl o = WinDrawLoss(score, material);
            const std::string at = "score " + std::to_string(score) + ", material " + std::to_string(material);
            ASSERT_TRUE(o.win >= 0 && o.draw >= 0 && o.loss >= 0) << at << ": " << o;
            ASSERT_EQ(o.win + o.draw + o.loss, 1000) << at << ": " << o;
            ASSERT_GE(o.win, last.win) << at;
            ASSERT_LE(o.loss, last.loss) << at;
            const CWdl mirrored = WinDrawLoss(-score, material);
            ASSERT_EQ(mirrored.win, o.loss) << at;
            ASSERT_EQ(mirrored.loss, o.win) << at;
            last = o;
        }
        // The ends of the range are as good as settled; the middle is not.
        EXPECT_EQ(WinDrawLoss(kMateReportBound, material), (CWdl{1000, 0, 0})) << material;
        const CWdl even = WinDrawLoss(0, material);
        EXPECT_TRUE(even.win < 1000 && even.loss < 1000 && even.win == even.loss) << material << ": " << even;
    }
}

// Mates, and the endgame tables' wins and losses (scored below mates, far
// above any evaluation), are certain.
TEST(WinDrawLoss, MatesAndTableResultsAreCertain) {
    for (int material : {0, 40, 78}) {
        for (int score : {MateAt(1), MateAt(9), MateAt(49), TbWinAt(1), TbWinAt(90)})
            EXPECT_EQ(WinDrawLoss(score, material), (CWdl{1000, 0, 0})) << score;
        for (int score : {MatedAt(0), MatedAt(2), MatedAt(50), TbLossAt(0), TbLossAt(90)})
            EXPECT_EQ(WinDrawLoss(score, material), (CWdl{0, 0, 1000})) << score;
    }
}

// A report's score and the odds after it: "score cp|mate N [wdl W D L] nodes".
struct Scored {
    bool mate;
    long long score;
    bool hasOdds;
    CWdl odds;
};

bool ReadScored(const std::string& line, Scored* s) {
    const size_t at = line.find(" score ");
    if (line.compare(0, 11, "info depth ") != 0 || at == std::string::npos) return false;
    const std::string rest = line.substr(at);
    LineCursor c(rest);
    if (!c.Lit(" score ")) return false;
    if (c.Lit("cp "))
        s->mate = false;
    else if (c.Lit("mate "))
        s->mate = true;
    else
        return false;
    if (!c.Number(&s->score, true)) return false;
    long long w = 0, d = 0, l = 0;
    s->hasOdds = c.Lit(" wdl ");
    if (s->hasOdds && !(c.Number(&w) && c.Lit(" ") && c.Number(&d) && c.Lit(" ") && c.Number(&l))) return false;
    s->odds = CWdl{int(w), int(d), int(l)};
    return c.Lit(" nodes ");
}

// Each search of one run: the lines up to its bestmove.
std::vector<std::vector<std::string>> Searches(const std::string& out) {
    std::vector<std::vector<std::string>> searches(1);
    for (const std::string& l : Lines(out)) {
        searches.back().push_back(l);
        if (l.compare(0, 9, "bestmove ") == 0) searches.emplace_back();
    }
    searches.pop_back();
    return searches;
}

const char kMateInTwo[] = "r5k1/5ppp/8/8/8/8/4RPPP/4R1K1 w - - 0 1";

// With the option on, every report with a score, each line of several and
// those of node- and depth-limited searches alike, carries the model's odds
// for that score and the material of the position searched; a mate's are
// certain.
TEST(ShowWdl, EveryScoredReportCarriesTheOdds) {
    const struct {
        const char* fen;
        int multiPV;
        const char* go;
    } searches[] = {
        {kFenInicial, 1, "go depth 7"},
        {"r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1", 1, "go nodes 40000"},
        {"8/5pk1/6p1/8/3R4/6P1/5PK1/2r5 b - - 0 1", 3, "go depth 9"},
        {kFenInicial, 4, "go nodes 3000"},
        {"4k3/8/8/8/8/8/3Q4/4K3 w - - 0 1", 2, "go depth 6"},
        {kMateInTwo, 1, "go depth 5"},
    };
    std::string input = "setoption name UCI_ShowWDL value true\n";
    for (const auto& s : searches)
        input += "setoption name MultiPV value " + std::to_string(s.multiPV) + "\nposition fen " + s.fen + "\n" +
                 s.go + "\n";
    const EngineRun run = ExpectCleanRun(input);
    const auto found = Searches(run.out);
    ASSERT_EQ(found.size(), std::size(searches)) << run.out;
    for (size_t i = 0; i < found.size(); i++) {
        const int material = MaterialOf(searches[i].fen);
        int scored = 0, otherLines = 0, mates = 0;
        std::vector<Scored> centipawns;
        for (const std::string& line : found[i]) {
            Scored s;
            if (line.find(" score ") == std::string::npos) continue;
            ASSERT_TRUE(ReadScored(line, &s)) << line;
            ASSERT_TRUE(s.hasOdds) << line;
            scored++;
            if (line.find(" multipv ") != std::string::npos && line.find(" multipv 1 ") == std::string::npos)
                otherLines++;
            EXPECT_EQ(s.odds.win + s.odds.draw + s.odds.loss, 1000) << line;
            if (s.mate) {
                mates++;
                EXPECT_EQ(s.odds, s.score > 0 ? (CWdl{1000, 0, 0}) : (CWdl{0, 0, 1000})) << line;
            } else {
                EXPECT_EQ(s.odds, WinDrawLoss(int(s.score), material)) << line;
                centipawns.push_back(s);
            }
        }
        // One position's reports, by score: a better score never shows
        // worse odds.
        std::sort(centipawns.begin(), centipawns.end(),
                  [](const Scored& x, const Scored& y) { return x.score < y.score; });
        for (size_t k = 1; k < centipawns.size(); k++) {
            EXPECT_GE(centipawns[k].odds.win, centipawns[k - 1].odds.win) << centipawns[k].score;
            EXPECT_LE(centipawns[k].odds.loss, centipawns[k - 1].odds.loss) << centipawns[k].score;
        }
        EXPECT_GT(scored, 0) << searches[i].go << " on " << searches[i].fen;
        if (searches[i].multiPV > 1) {
            EXPECT_GT(otherLines, 0) << searches[i].fen;
        }
        if (searches[i].fen == kMateInTwo) {
            EXPECT_GT(mates, 0);
        }
    }
}

// A root without a legal move is a game over: mated is a sure loss, and a
// stalemate a sure draw, whatever the model would make of its score of 0.
TEST(ShowWdl, FinishedGamesAreCertain) {
    const struct {
        const char* fen;
        const char* score;
        CWdl odds;
    } cases[] = {
        {"7k/6Q1/6K1/8/8/8/8/8 b - - 0 1", "mate 0", {0, 0, 1000}},
        {"7k/5Q2/6K1/8/8/8/8/8 b - - 0 1", "cp 0", {0, 1000, 0}},
        {"k7/P7/K7/8/8/8/8/8 b - - 0 1", "cp 0", {0, 1000, 0}},
    };
    for (const auto& c : cases) {
        const EngineRun run = ExpectCleanRun(std::string("setoption name UCI_ShowWDL value true\nposition fen ") +
                                             c.fen + "\ngo depth 5\n");
        int reports = 0;
        for (const std::string& line : Lines(run.out)) {
            Scored s;
            if (!ReadScored(line, &s)) continue;
            reports++;
            EXPECT_NE(line.find(std::string(" score ") + c.score + " wdl "), std::string::npos) << line;
            EXPECT_EQ(s.odds, c.odds) << line;
        }
        EXPECT_EQ(reports, 1) << c.fen << "\n" << run.out;
    }
}

// Off, by default or switched off again, the reports are as they always
// were: no odds anywhere.
TEST(ShowWdl, OffLeavesTheReportsAlone) {
    const struct {
        const char* name;
        const char* setting;
    } cases[] = {
        {"by default", ""},
        {"switched off again", "setoption name UCI_ShowWDL value true\nsetoption name UCI_ShowWDL value false\n"},
    };
    for (const auto& c : cases) {
        const EngineRun run = ExpectCleanRun(std::string(c.setting) + "position startpos\ngo depth 6\n" +
                                             "setoption name MultiPV value 3\nposition fen " + kMateInTwo +
                                             "\ngo depth 4\n");
        EXPECT_EQ(run.out.find("wdl"), std::string::npos) << c.name << "\n" << run.out;
        int scored = 0;
        for (const std::string& line : Lines(run.out)) {
            Scored s;
            if (!ReadScored(line, &s)) continue;
            EXPECT_FALSE(s.hasOdds) << line;
            scored++;
        }
        EXPECT_GT(scored, 0) << c.name;
    }
}

}  // namespace
