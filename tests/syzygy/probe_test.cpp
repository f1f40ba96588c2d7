// The probes of a position: what has no answer and why, the rules for en
// passant that the tables leave out, the captures the prober tries, and the
// list of a position's moves.
#include <gtest/gtest.h>

#include <algorithm>

#include "syzygy/moves.h"
#include "syzygy/tablebase.h"
#include "tests/syzygy/random_positions.h"
#include "tests/syzygy/tables_dir.h"

namespace {

const CTablebase& Tables() {
    static CTablebase tb;
    static const bool opened = tb.Open(TablesDir()).files > 0;
    EXPECT_TRUE(opened);
    return tb;
}

TEST(Probe, StatusWhenThereIsNoAnswer) {
    const struct {
        const char* fen;
        TbStatus status;
    } cases[] = {
        {"8/8/8/3k4/8/8/8/KQ6 w - -", TbStatus::ok},
        {"4k3/8/8/8/8/8/8/R3K3 w Q -", TbStatus::castling},
        {"r3k3/8/8/8/8/8/8/4K2R b q -", TbStatus::castling},
        {"8/8/8/3k4/8/8/8/KQR1B3 w - -", TbStatus::tooManyPieces},
        {"8/8/8/3k4/8/7b/8/KQ6 w - -", TbStatus::missing},  // KQvKB is not in the repository
        {"8/8/8/3k4/8/8/8/KQ4b1 w - -", TbStatus::ok},      // ... but Qxg1 wins without it
        // Pawns on both sides reach KPvKP, which no repository table holds;
        // the capture en passant is tried, and the missing table named.
        {"8/8/8/3pP3/8/8/8/K6k w - d6", TbStatus::missing},
    };
    for (const auto& c : cases) {
        Wdl w;
        int z;
        EXPECT_EQ(Tables().ProbeWdl(Board(c.fen), w), c.status) << c.fen;
        EXPECT_EQ(Tables().ProbeDtz(Board(c.fen), z), c.status) << c.fen;
    }
}

// Positions whose values follow from the rules: the prober's conventions
// for mate (-1) and immediate zeroing (1), a capture that only the search
// over captures finds, and both orientations of a pawn ending.
TEST(Probe, PositionsWhoseValueIsPlain) {
    const struct {
        const char* fen;
        Wdl wdl;
        int dtz;
    } cases[] = {
        {"k7/1Q6/1K6/8/8/8/8/8 b - -", Wdl::loss, -1},     // checkmated
        {"k7/2Q5/1K6/8/8/8/8/8 b - -", Wdl::draw, 0},      // stalemate
        {"k7/7Q/1K6/8/8/8/8/8 w - -", Wdl::win, 1},        // Qb7 mates
        {"7K/8/8/8/8/1k6/2Q5/8 b - -", Wdl::draw, 0},      // Kxc2 leaves bare kings
        {"8/8/8/8/8/7k/1q6/KR6 w - -", Wdl::win, 1},       // Kxb2 zeroes into KRvK
        {"8/8/8/8/8/1k6/1q6/K7 w - -", Wdl::loss, -1},     // mated: Kxb2 is illegal
        {"7k/8/8/8/8/8/1r6/KQ6 w - -", Wdl::win, 1},       // Kxb2 zeroes into KQvK, a win
        {"8/8/8/8/8/8/4P3/4K2k w - -", Wdl::win, 1},       // the pawn runs: push at once
        {"4k2K/4p3/8/8/8/8/8/8 b - -", Wdl::win, 1},       // the same, colours exchanged
        {"8/8/8/8/8/4k3/4P3/4K3 w - -", Wdl::draw, 0},     // blockaded
    };
    for (const auto& c : cases) {
        Wdl w;
        int z;
        ASSERT_EQ(Tables().ProbeWdl(Board(c.fen), w), TbStatus::ok) << c.fen;
        ASSERT_EQ(Tables().ProbeDtz(Board(c.fen), z), TbStatus::ok) << c.fen;
        EXPECT_EQ(w, c.wdl) << c.fen;
        EXPECT_EQ(z, c.dtz) << c.fen;
        ASSERT_EQ(Tables().ProbeWdl(ColourFlipped(Board(c.fen)), w), TbStatus::ok) << c.fen;
        EXPECT_EQ(w, c.wdl) << "colours exchanged: " << c.fen;
    }
}

// The tables hold no en-passant rights: an en-passant square that no pawn
// can take on changes nothing.
TEST(Probe, EnPassantSquareWithoutCaptureChangesNothing) {
    const char* pairs[][2] = {
        {"7k/8/8/3p4/8/8/8/KR6 w - d6", "7k/8/8/3p4/8/8/8/KR6 w - -"},
        {"7K/8/8/8/3P4/8/8/kr6 b - d3", "7K/8/8/8/3P4/8/8/kr6 b - -"},
    };
    for (const auto& p : pairs) {
        const CDiagrama with = Board(p[0]), without = Board(p[1]);
        ASSERT_NE(with.en_pasant, 0) << p[0];
        Wdl w1, w2;
        int z1, z2;
        ASSERT_EQ(Tables().ProbeWdl(with, w1), TbStatus::ok);
        ASSERT_EQ(Tables().ProbeWdl(without, w2), TbStatus::ok);
        ASSERT_EQ(Tables().ProbeDtz(with, z1), TbStatus::ok);
        ASSERT_EQ(Tables().ProbeDtz(without, z2), TbStatus::ok);
        EXPECT_EQ(w1, w2) << p[0];
        EXPECT_EQ(z1, z2) << p[0];
    }
}

// What a capture en passant does to the outcome and distance the other
// moves give: it is taken when it is at least as good, and a losing one
// only when it is the one legal move. (The repository has no table with
// pawns on both sides, so these rules are checked here on their own.)
TEST(Probe, EnPassantRules) {
    const struct {
        int value, enPassant;
        bool only;
        int wdl;
    } wdlCases[] = {
        {0, 2, false, 2}, {-2, 0, false, 0}, {2, 0, false, 2}, {1, 2, false, 2}, {0, -2, false, 0},
        {0, -2, true, -2}, {-2, -2, false, -2}, {-1, -2, true, -1}, {0, -1, true, -1}, {2, -2, true, 2},
    };
    for (const auto& c : wdlCases)
        EXPECT_EQ(WdlWithEnPassant(c.value, c.enPassant, c.only), c.wdl) << c.value << " " << c.enPassant;

    const struct {
        int value, enPassant;
        bool only;
        int dtz;
    } dtzCases[] = {
        {-5, 0, false, 0},        // a lost position saved by the capture
        {-5, 2, false, 1},        // ... or won by it
        {-5, -1, false, -101},    // a loss that the capture makes a blessed one
        {-5, -2, false, -5},      // the capture loses no better
        {-120, -2, false, -120},  // a blessed loss stays one
        {-120, 0, false, 0},
        {7, 2, false, 1},         // a win zeroed at once by the capture
        {7, 1, false, 7},         // a cursed win by the capture is worse
        {120, 1, false, 101},     // ... than a cursed win by the other moves? no: as good, and zeroing
        {120, 2, false, 1},
        {0, 2, false, 1},
        {0, 0, false, 0},
        {0, -2, false, 0},        // the draw is kept
        {0, -2, true, -1},        // unless the capture is the one move
    };
    for (const auto& c : dtzCases)
        EXPECT_EQ(DtzWithEnPassant(c.value, c.enPassant, c.only), c.dtz) << c.value << " " << c.enPassant;
}

// The prober's own capture list against the move generator's legal moves:
// the same captures, en passant left out, promotions by capture included.
TEST(Probe, CapturesAreTheLegalCaptures) {
    std::vector<CDiagrama> boards;
    for (const char* fen : {"1r2k3/P7/8/3pP3/8/8/8/4K3 w - d6", "4k3/8/8/8/1b6/8/3P4/4K3 w - -",
                            "4k3/8/8/8/8/2q5/3R4/4K3 w - -", "8/8/8/8/8/8/1p5k/RN2K3 b - -"})
        boards.push_back(Board(fen));
    for (const char* ending : {"KQvKR", "KRvKP", "KBNvK", "KQRvKBN", "KPPvKRP"})
        for (const CDiagrama& d : RandomPositions(ending, 300, 3)) boards.push_back(d);
    for (CDiagrama& d : boards) {
        std::vector<u32> want;
        // The generator marks checks in its words; the prober needs no mark.
        for (u32 m : TestLegalMoves(d))
            if (CJugada(m).desglose.captura != ninguna && !CJugada(m).desglose.alpaso) want.push_back(m & ~kMascaraJaque);
        u32 got[kMaxJugadas];
        const int n = LegalCaptures(d, got);
        std::vector<u32> have(got, got + n);
        std::sort(want.begin(), want.end());
        std::sort(have.begin(), have.end());
        char fen[kLargoFen];
        EXPECT_EQ(have, want) << d.EscribeFen(fen);
        u32 all[kMaxJugadas];
        EXPECT_EQ(LegalMoves(d, all), int(TestLegalMoves(d).size())) << fen;
    }
}

// The move list: every legal move once, each with the outcome its position
// gives the side that plays it, agreeing with the position's own probe.
TEST(Probe, MovesAgreeWithThePosition) {
    for (const char* fen : {"8/8/8/8/8/8/1Q6/K6k w - -", "8/8/8/4k3/8/8/4P3/4K3 w - -",
                            "8/8/4k3/8/8/2K5/1p6/1R6 w - -", "8/3k4/8/8/8/8/1r6/KQ6 w - -"}) {
        CDiagrama d = Board(fen);
        CTbMoveList list;
        ASSERT_EQ(Tables().ProbeMoves(d, list), TbStatus::ok) << fen;
        ASSERT_EQ(list.n, int(TestLegalMoves(d).size())) << fen;
        Wdl w;
        int z;
        ASSERT_EQ(Tables().ProbeWdl(d, w), TbStatus::ok);
        ASSERT_EQ(Tables().ProbeDtz(d, z), TbStatus::ok);
        int best = -2, bestWinDistance = 1000;
        for (int i = 0; i < list.n; i++) {
            const CTbMove& m = list.moves[i];
            EXPECT_TRUE(m.dtzKnown);
            EXPECT_EQ(m.wdl > Wdl::draw, m.dtz > 0) << fen;
            best = std::max(best, int(m.wdl));
            if (m.wdl == Wdl::win) bestWinDistance = std::min(bestWinDistance, m.zeroing || m.mate ? 0 : m.dtz);
        }
        EXPECT_EQ(best, int(w)) << fen;
        // The best winning move's position is one ply nearer, or two where
        // the tables round.
        if (w == Wdl::win) {
            EXPECT_LE(z - 1 - bestWinDistance, 1) << fen;
            EXPECT_GE(z - 1 - bestWinDistance, 0) << fen;
        }
    }
}

}  // namespace
