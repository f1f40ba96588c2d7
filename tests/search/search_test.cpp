// The node search, iterative deepening and its reports.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "eval/evaluacion.h"
#include "movegen/jugadas.h"
#include "search/Ajedrez.h"
#include "search/pv.h"
#include "tests/board/texto.h"

namespace {

const char* const kBackRankMate = "6k1/5ppp/8/8/8/8/5PPP/3R2K1 w - - 0 1";  // d1d8 mates
const char* const kMatedNext = "k7/8/1K6/8/8/8/8/7R b - - 0 1";          // a8b8, then h1h8 mates
const char* const kFoolsMate = "rnb1kbnr/pppp1ppp/8/4p3/6Pq/5P2/PPPPP2P/RNBQKBNR w KQkq - 1 3";
const char* const kStalemate = "7k/5Q2/6K1/8/8/8/8/8 b - - 0 1";

// As "ucinewgame", "position fen F" would leave it, with no limits set.
void Prepare(const char* fen) {
    partida.NewGame();
    partida.hash.Clear();
    ASSERT_EQ(partida.SetPosition(fen), 1) << fen;
    partida.searchBoard.LeeFen(Fen(partida.gameBoard).c_str(), 0);
    partida.maxDepth = 0;
    partida.timeLimit = 0;
    partida.nodeLimit = 0;
    partida.listening = 0;
    partida.infinite = 0;
    partida.quiet = 0;
    partida.quitRequested = 0;
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

std::vector<std::string> ThinkLines(int depth) {
    partida.maxDepth = depth;
    testing::internal::CaptureStdout();
    partida.Think();
    return Lines(testing::internal::GetCapturedStdout());
}

// One root search of the given depth on the prepared position, as the
// iterative deepening starts it.
int RootSearch(int depth, char* pv, int alpha = -999999, int beta = 999999) {
    partida.nodes = 0;
    partida.nodesAtCheck = 0;
    partida.stop = 0;
    partida.polling = 0;
    partida.ply = 0;
    partida.seldepth = 0;
    partida.quiet = 1;
    partida.hash.NewSearch();
    partida.iterationDepth = depth;
    pv[0] = 0;
    int score = partida.PVS(depth, alpha, beta, pv, 0);
    partida.quiet = 0;
    return score;
}

// Coordinate text of one move: e2e4, e7e8q.
bool IsMoveText(const std::string& t) {
    if (t.size() != 4 && t.size() != 5) return false;
    if (t[0] < 'a' || t[0] > 'h' || t[1] < '1' || t[1] > '8' || t[2] < 'a' || t[2] > 'h' || t[3] < '1' || t[3] > '8')
        return false;
    return t.size() == 4 || std::string("nbrq").find(t[4]) != std::string::npos;
}

// Moves, each followed by one space.
bool IsPvText(const std::string& pv) {
    if (pv.empty() || pv.back() != ' ') return false;
    for (size_t at = 0; at < pv.size();) {
        size_t space = pv.find(' ', at);
        if (!IsMoveText(pv.substr(at, space - at))) return false;
        at = space + 1;
    }
    return true;
}

bool IsBestMove(const std::string& line) { return line.rfind("bestmove ", 0) == 0 && IsMoveText(line.substr(9)); }

struct Info {
    int depth;
    std::string pv, kind;
    long long value, nodes, nps, hashfull, time;
};

// "info depth D seldepth S score cp|mate V nodes N nps R hashfull H time T pv PV",
// every field checked, the variation last without a trailing space.
bool ParseInfo(const std::string& line, Info* info) {
    int seldepth = 0;
    char kind[8] = "";
    int pvStart = 0;
    if (sscanf(line.c_str(), "info depth %d seldepth %d score %7s %lld nodes %lld nps %lld hashfull %lld time %lld pv %n",
               &info->depth, &seldepth, kind, &info->value, &info->nodes, &info->nps, &info->hashfull, &info->time,
               &pvStart) != 8 ||
        !pvStart)
        return false;
    info->kind = kind;
    info->pv = line.substr(size_t(pvStart));
    char canonical[256];
    snprintf(canonical, sizeof canonical,
             "info depth %d seldepth %d score %s %lld nodes %lld nps %lld hashfull %lld time %lld pv ", info->depth,
             seldepth, kind, info->value, info->nodes, info->nps, info->hashfull, info->time);
    return (info->kind == "cp" || info->kind == "mate") && info->time > 0 && info->hashfull >= 0 &&
           info->hashfull <= 1000 && line.compare(0, size_t(pvStart), canonical) == 0 && IsPvText(info->pv + " ");
}

TEST(RootResults, CheckmateAndStalemate) {
    char pv[PV_SIZE];
    Prepare(kFoolsMate);
    EXPECT_EQ(RootSearch(3, pv), 1 - 30000);
    EXPECT_STREQ(pv, "");
    int data = 0, move = 0;
    partida.hash.Probe(partida.searchBoard.GetHash(), data, move);
    EXPECT_NE(data, 0) << "a mate score is stored";

    Prepare(kStalemate);
    EXPECT_EQ(RootSearch(3, pv), 0);
    EXPECT_STREQ(pv, "");
    // The entry the search reserved carries no generation, so finding it again
    // voids it; a stored result would come back as stored.
    data = -1;
    partida.hash.Probe(partida.searchBoard.GetHash(), data, move);
    EXPECT_EQ(data, int(HASH_VOIDED)) << "a stalemate is not stored";

    // Without a legal move the answer is the null move.
    for (const char* fen : {kFoolsMate, kStalemate}) {
        Prepare(fen);
        EXPECT_EQ(ThinkLines(4), std::vector<std::string>({"bestmove 0000"})) << fen;
    }
}

TEST(Reports, MateInOneAndBeingMated) {
    Prepare(kBackRankMate);
    std::vector<std::string> lines = ThinkLines(5);
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines.back(), "bestmove d1d8");
    Info info;
    for (size_t i = 0; i + 1 < lines.size(); i++) {
        ASSERT_TRUE(ParseInfo(lines[i], &info)) << lines[i];
        EXPECT_EQ(info.depth, 5);
    }
    // The final report of the iteration.
    const std::string& last = lines[lines.size() - 2];
    ASSERT_TRUE(ParseInfo(last, &info)) << last;
    EXPECT_EQ(info.kind + " " + std::to_string(info.value), "mate 1");
    EXPECT_EQ(info.pv, "d1d8");

    Prepare(kMatedNext);
    lines = ThinkLines(6);
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(lines[0].substr(0, 13), "info depth 5 ");
    // Every line is a full report or the answer: no bare line opens an
    // iteration, which a reader would take for the depth reached.
    for (size_t i = 0; i + 1 < lines.size(); i++) EXPECT_TRUE(ParseInfo(lines[i], &info)) << lines[i];
    EXPECT_EQ(lines.back(), "bestmove a8b8");
    const std::string& end = lines[lines.size() - 2];
    ASSERT_TRUE(ParseInfo(end, &info)) << end;
    EXPECT_EQ(info.depth, 6);
    EXPECT_EQ(info.pv, "a8b8 h1h8");
    EXPECT_EQ(info.kind, "mate");
    EXPECT_EQ(info.value, -1);
}

TEST(Reports, NothingBeforeTheFifthIteration) {
    Prepare("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1");
    std::vector<std::string> lines = ThinkLines(4);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_TRUE(IsBestMove(lines[0])) << lines[0];
}

TEST(Reports, NoSearchBeforeAPositionIsSet) {
    Prepare(kBackRankMate);
    partida.readyFlag = 0;  // as at start, before "position" or "ucinewgame"
    partida.nodes = 0;
    EXPECT_TRUE(ThinkLines(3).empty());
    EXPECT_EQ(partida.nodes, 0);
    EXPECT_EQ(partida.readyFlag, 0);
    partida.NewGame();
}

std::string ReportLine(int score, s64 nodes, s64 elapsedBefore) {
    partida.iterationDepth = 7;
    partida.seldepth = 11;
    partida.nodes = nodes;
    partida.quiet = 0;
    partida.startTime = ClockMs() - elapsedBefore;
    testing::internal::CaptureStdout();
    partida.Report(score, "e2e4 e7e5 ");
    return testing::internal::GetCapturedStdout();
}

TEST(Reports, ScoreAndRateFields) {
    const struct {
        int score;
        const char* field;
    } cases[] = {
        {29998, "score mate 1"},   {29996, "score mate 2"},    {29950, "score mate 25"}, {29949, "score cp 29949"},
        {-29999, "score mate 0"},  {-29997, "score mate -1"},  {-29950, "score mate -25"},
        {-29949, "score cp -29949"}, {0, "score cp 0"},        {-35, "score cp -35"},
    };
    for (const auto& c : cases) {
        std::string line = ReportLine(c.score, 1000, 0);
        EXPECT_EQ(line.find(std::string("info depth 7 seldepth 11 ") + c.field + " nodes 1000 nps "), 0u) << line;
        EXPECT_EQ(line.substr(line.size() - 14), " pv e2e4 e7e5\n") << line;
    }
    // The rate is nodes per elapsed millisecond at every size: 2.5 s are 2.5 s.
    Info info;
    std::string line = ReportLine(0, 5000000000LL, 2500);
    ASSERT_EQ(line.back(), '\n');
    line.pop_back();
    ASSERT_TRUE(ParseInfo(line, &info)) << line;
    EXPECT_EQ(info.nodes, 5000000000LL);
    EXPECT_GE(info.time, 2500);
    EXPECT_EQ(info.nps, 5000000000LL * 1000 / info.time);
    // Time is never 0.
    line = ReportLine(0, 1999999, 0);
    line.pop_back();
    ASSERT_TRUE(ParseInfo(line, &info)) << line;
    EXPECT_EQ(info.nps, 1999999LL * 1000 / info.time);
    // Quiet searches (the bench) print nothing.
    partida.quiet = 1;
    testing::internal::CaptureStdout();
    partida.Report(10, "e2e4 ");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    partida.quiet = 0;
}

TEST(PrincipalVariation, TextIsMovesEachFollowedByASpace) {
    char out[PV_SIZE];
    JoinPv(out, "e2e4", "e7e5 ");
    EXPECT_STREQ(out, "e2e4 e7e5 ");
    JoinPv(out, "e7e8q", "");
    EXPECT_STREQ(out, "e7e8q ");
    // Too long for the buffer: whole moves are dropped from the end.
    std::string rest;
    while (rest.size() < 2 * PV_SIZE) rest += "a1a2 b7b8q ";
    JoinPv(out, "e2e4", rest.c_str());
    const size_t n = strlen(out);
    EXPECT_LT(n, size_t(PV_SIZE));
    EXPECT_GT(n, size_t(PV_SIZE) - 12);
    EXPECT_EQ(out[n - 1], ' ');
    EXPECT_EQ(std::string(out), "e2e4 " + rest.substr(0, n - 5));

    // A real search: the variation starts with the move announced.
    Prepare("r1bqkbnr/pppp1ppp/2n5/4p3/4P3/5N2/PPPP1PPP/RNBQKB1R w KQkq - 2 3");
    std::vector<std::string> lines = ThinkLines(6);
    ASSERT_GE(lines.size(), 2u);
    Info info;
    ASSERT_TRUE(ParseInfo(lines[lines.size() - 2], &info)) << lines[lines.size() - 2];
    const std::string pv = info.pv;
    EXPECT_GE(std::count(pv.begin(), pv.end(), ' '), 1);
    EXPECT_EQ("bestmove " + pv.substr(0, pv.find(' ')), lines.back());
}

TEST(Fallback, FirstLegalMoveOfTheList) {
    // The knight on e2 is pinned; its capture of the queen heads the list.
    Prepare("4k3/4r3/8/8/3q4/8/4N3/4K3 w - - 0 1");
    CListaJugadas lista;
    GeneraJugadas(partida.gameBoard, lista);
    ASSERT_EQ(Texto(CJugada(lista.jugadas[0])), "e2d4");
    partida.FirstLegalMove();
    const std::string chosen = partida.bestMoveText;
    EXPECT_NE(chosen, "e2d4");
    CDiagrama b;
    ASSERT_EQ(b.LeeFen("4k3/4r3/8/8/3q4/8/4N3/4K3 w - - 0 1", 0), 1);
    ASSERT_EQ(MueveTexto(b, chosen.c_str()), 0) << chosen;
    EXPECT_EQ(b.Atacada(b.PosReyes[blanco], blanco), 0) << chosen;

    Prepare(kStalemate);
    partida.FirstLegalMove();
    EXPECT_STREQ(partida.bestMoveText, "0000");
}

// A position where the side to move can take the king is never reached by
// legal play; if the reader takes it, the king capture is never made.
TEST(Fallback, KingCaptureIsNeverMade) {
    const char* fen = "4k3/8/8/8/8/8/4Q3/4K3 w - - 0 1";
    partida.NewGame();
    if (!partida.SetPosition(fen)) return;  // refused: nothing to search
    partida.FirstLegalMove();
    EXPECT_STRNE(partida.bestMoveText, "e2e8");
    Prepare(fen);
    std::vector<std::string> lines = ThinkLines(3);
    ASSERT_FALSE(lines.empty());
    EXPECT_NE(lines.back(), "bestmove e2e8");
}

TEST(Limits, NodeBudgetEndsTheSearch) {
    Prepare("r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1");
    partida.nodeLimit = 20000;
    std::vector<std::string> lines = ThinkLines(0);
    EXPECT_GE(partida.nodes, 20000);
    EXPECT_LT(partida.nodes, 20000 + 1000);
    ASSERT_FALSE(lines.empty());
    EXPECT_TRUE(IsBestMove(lines.back())) << lines.back();
    EXPECT_LT(partida.iterationDepth, 65);
    partida.nodeLimit = 0;
}

TEST(NodeSearch, RepetitionIsADrawBeforeAnyMove) {
    Prepare("r1bqkbnr/pppp1ppp/2n5/4p3/4P3/5N2/PPPP1PPP/RNBQKB1R w KQkq - 2 3");
    const u64 key = partida.searchBoard.GetHash();
    gameKeys[0] = key;
    gameKeys[1] = key + 1;
    gameKeyCount = 1;
    partida.stop = 0;
    partida.polling = 0;
    partida.nodes = 0;
    partida.ply = 1;  // below the root
    partida.pathKeys[0] = 12345;
    char pv[PV_SIZE] = "";
    EXPECT_EQ(partida.PVS(6, -100, 100, pv, 1), 0);
    EXPECT_EQ(partida.nodes, 1);
    EXPECT_EQ(partida.ply, 1);
    // The root itself is searched whatever its history.
    RootSearch(2, pv);
    EXPECT_GT(partida.nodes, 1);
    EXPECT_STRNE(pv, "");
}

TEST(NodeSearch, TableBoundCutsOnlyNullWindows) {
    Prepare("r1bqkbnr/pppp1ppp/2n5/4p3/4P3/5N2/PPPP1PPP/RNBQKB1R w KQkq - 2 3");
    char pv[PV_SIZE];
    partida.hash.NewSearch();
    const u64 key = partida.searchBoard.GetHash();
    // Stored in this very search, so RootSearch must not start a new one.
    auto search = [&](int depth, int alpha, int beta) {
        partida.nodes = 0;
        partida.stop = 0;
        partida.polling = 0;
        partida.ply = 0;
        partida.iterationDepth = 99;  // no root report
        pv[0] = 0;
        return partida.PVS(depth, alpha, beta, pv, 0);
    };
    partida.hash.Store(key, (5 << 20) | int(HASH_LOWER) | 100, 0);
    EXPECT_EQ(search(5, 49, 50), 50);
    EXPECT_EQ(partida.nodes, 1);
    search(6, 49, 50);  // deeper than the entry: searched
    EXPECT_GT(partida.nodes, 1);
    partida.hash.Store(key, (9 << 20) | int(HASH_LOWER) | 100, 0);
    search(3, 40, 60);  // not a null window: searched
    EXPECT_GT(partida.nodes, 1);
}

TEST(Quiescence, StoppedSearchReturnsTheEvaluation) {
    Prepare("rnb1kbnr/pppp1ppp/8/4p3/3q4/2P5/PP1PPPPP/RNBQKBNR w KQkq - 0 3");  // c3xd4 wins the queen
    partida.ply = 0;
    partida.nodes = 0;
    partida.stop = 1;
    const int e = Evalua(partida.searchBoard);
    EXPECT_EQ(partida.Quiesce(-50, 50), e);
    EXPECT_EQ(partida.nodes, 0);
    // Unstopped, it settles the capture and leaves board and path as found.
    const std::string fen = Fen(partida.searchBoard);
    partida.stop = 0;
    partida.polling = 0;
    int q = partida.Quiesce(-2000, 2000);
    EXPECT_GT(partida.nodes, 1);
    EXPECT_GT(q, e + 500);
    EXPECT_LT(q, 2000);
    EXPECT_EQ(partida.ply, 0);
    EXPECT_EQ(Fen(partida.searchBoard), fen);
}

}  // namespace
