// Knights, bishops, queens, rooks and the king. Each expected pair is the
// whole term for the position, white's view.
#include "eval_util.h"

namespace {

// Both sides hold mirrored material here, so white's score minus black's must cancel in each term.
TEST(Piezas, StartPositionIsZeroInEveryTerm) {
    CDiagrama d;
    for (const char* fen : {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq -",
                            "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR b KQkq -"}) {
        CDetalleEval r = Detalla(d, fen);
        // Terms are compared one by one because two wrong terms of opposite sign would still add
        // up to a correct total.
        for (int t = 0; t < numTerminos; t++) {
            EXPECT_EQ(r.mg[t], 0) << NombreTermino(t);
            EXPECT_EQ(r.eg[t], 0) << NombreTermino(t);
        }
        // Checked with either side to move, so a bonus for having the move, if it entered the
        // total, would fail here.
        EXPECT_EQ(r.valor, 0);
    }
}

TEST(Piezas, Knights) {
    // The rows imply 4/1 a square (middlegame/endgame): 8 squares give 32/8, and the 0/6 outpost
    // makes 32/14. Squares held by the knight's own side or guarded by an enemy pawn drop out,
    // while an enemy piece on an unguarded square counts.
    const CasoTermino casos[] = {
        {"4k3/8/8/4N3/3P4/8/8/4K3 w - -", 32, 14, "e5 guarded by d4: 8 squares 32/8 and the outpost 0/6"},
        {"4k3/8/3p4/8/4N3/8/3P4/4K3 w - -", 24, 6, "e4: d2 holds a white piece, c5 is guarded by d6: 6 squares"},
        {"4k3/8/8/2p5/3n4/8/4P3/4K3 w - -", -28, -13,
         "black d4 guarded by c5: 7 squares (f3 is guarded by e2, e2 itself counts) and its outpost"},
        {"n3k3/8/8/8/8/8/8/4K2N w - -", 0, 0, "two corner knights, 2 squares each"},
    };
    CompruebaTermino(terminoCaballos, casos);
}

TEST(Piezas, Bishops) {
    // Each square is worth 3/3, so 13 squares give 39/39. Unlike the knight's count, a blocker of
    // the bishop's own side is included. The last row is 3 squares against 7: 9 - 21 = -12.
    const CasoTermino casos[] = {
        {"4k3/7p/8/8/3B4/8/8/4K3 w - -", 39, 39, "d4 with nothing on its diagonals: 13 squares"},
        {"4k3/8/8/8/3B4/8/1P6/4K3 w - -", 36, 36, "b2 stops the a1 ray and counts: 12 squares"},
        {"4k3/8/8/8/8/8/3K4/2B2b2 w - -", -12, -12, "c1 stopped by its king on d2: 3 squares; black f1: 7"},
    };
    CompruebaTermino(terminoAlfiles, casos);
}

TEST(Piezas, Queens) {
    // Mobility weighs only in the endgame, 2 a square, and each target on the seventh adds 3/1.
    // For the queen on d7 that is 0/46 + 21/7 + 3/-1 = 24/52.
    const CasoTermino casos[] = {
        {"1k6/8/8/8/3Q4/8/7K/8 w - -", 9, 57, "d4: 27 squares 0/54, targets a7, d7, g7 9/3"},
        {"1k6/8/8/8/8/8/7K/3Q4 w - -", 3, 43, "d1: 21 squares, only d7 is a target"},
        {"1k6/8/8/3p4/3Q4/8/7K/8 w - -", 6, 50, "d5 blocks d7; the blocker itself counts: 24 squares, a7, g7"},
        {"1k6/3Q4/8/8/8/8/7K/8 w - -", 24, 52, "d7: 23 squares, 7 targets on the seventh, queen on the seventh 3/-1"},
        {"1k6/8/8/8/8/8/3q4/7K w - -", -24, -52, "black queen d2, white king on rank 1: the d7 case for black"},
    };
    CompruebaTermino(terminoDamas, casos);
}

TEST(Piezas, Rooks) {
    // A square is worth 1/2 and the bonuses add up: the open g1 rook has 10/20 + 22/14 + 18/-4 =
    // 50/30. A shut-in rook keeps its mobility under the penalty, so h1 with two squares gives 2/4
    // - 28/19 = -26/-15.
    const CasoTermino casos[] = {
        {"7k/8/3p4/8/8/8/8/K2R4 w - -", 22, 41, "d1: 12 squares, half-open (only a black pawn) 10/17"},
        {"7k/8/8/4R3/8/8/4P3/K7 w - -", 23, 43, "e5: 13 squares, own pawn behind it: half-open"},
        {"6k1/8/8/8/8/8/7P/6KR w - -", -26, -15, "h1 shut in by the king on g1: 2 squares, -28/-19"},
        {"6k1/8/8/8/8/8/7P/4K2R w - -", 4, 8, "h1 with the king on e1: 4 squares, no penalty"},
        {"1k6/8/8/8/8/8/P7/RK6 w - -", -26, -15, "a1 shut in by the king on b1"},
        {"6k1/8/8/8/8/8/7P/5K1R w - -", -25, -13, "h1 shut in by the king on f1: 3 squares"},
        {"1k6/8/8/8/8/8/P7/R1K5 w - -", -25, -13, "a1 shut in by the king on c1"},
        {"r1k5/p7/8/8/8/8/8/6K1 w - -", 25, 13, "black a8 shut in by its king on c8"},
        {"6k1/8/8/8/8/8/8/4K1R1 b - -", 50, 30, "g1: 10 squares, open 22/14 and next to the king 18/-4"},
        {"6k1/8/8/8/8/8/8/4KR2 w - -", 50, 30, "f1, on the file beside the king's: the same"},
        {"6k1/6p1/8/8/8/8/8/4K1R1 w - -", 24, 32, "g1: 9 squares, half-open 10/17 and next to the king 5/-3"},
        {"6k1/R7/8/8/8/8/8/4K3 w - -", 48, 58, "a7: 14 squares, open, on the seventh with the king on rank 8 12/16"},
        {"8/R7/6k1/8/8/8/8/4K3 w - -", 36, 42, "a7 with nothing on rank 7 or 8 to attack: no seventh-rank bonus"},
        {"r5k1/8/8/8/8/8/8/4K3 w - -", -35, -40, "black a8: 13 squares (g8 holds its king) and the open file"},
    };
    CompruebaTermino(terminoTorres, casos);
}

// A Chess960 start can put the king beside its corner rook, which castling
// then lets out: no penalty while that rook may castle. In standard chess a
// king off e1 has lost its rights whatever the FEN says.
TEST(Piezas, RookBesideItsKingThatMayCastle) {
    // The first two rows differ only in the castling right, which is worth exactly the penalty:
    // 2/4 with it, -26/-15 without. These cases carry a variant flag, so they run their own loop
    // below.
    const struct {
        const char* fen;
        bool ajedrez960;
        int mg, eg;
    } casos[] = {
        {"6k1/8/8/8/8/8/7P/6KR w H -", true, 2, 4},
        {"6k1/8/8/8/8/8/7P/6KR w - -", true, -26, -15},
        {"6k1/8/8/8/8/8/7P/6KR w K -", false, -26, -15},
        {"rk6/p7/8/8/8/8/8/6K1 w a -", true, -2, -4},
        {"rk6/p7/8/8/8/8/8/6K1 w - -", true, 26, 15},
    };
    for (const auto& c : casos) {
        // A fresh board for each case keeps the variant flag and rights of one row out of the
        // next.
        CDiagrama d;
        // Detalla evaluates on this board, so the flag has to be set before the call.
        d.ajedrez960 = c.ajedrez960;
        CDetalleEval r = Detalla(d, c.fen);
        EXPECT_EQ(r.mg[terminoTorres], c.mg) << c.fen;
        EXPECT_EQ(r.eg[terminoTorres], c.eg) << c.fen;
    }
}

TEST(Piezas, King) {
    // Pawns ahead of the king add up to n, and a low n costs middlegame but gains endgame: n=12
    // gives 0/0, 8 gives -12/+4, 4 gives -36/+12 and 0 gives -60/+20. The first row is thus -12/+4
    // minus -60/+20 = 48/-16. In the wrap rows, counting a1 as 0, a2 is 8 and 8+7 is h2, while h2
    // is 15 and 15+9 is a4.
    const CasoTermino casos[] = {
        {"8/8/8/4k3/8/8/5PPP/6K1 w - -", 48, -16, "g1 shelter n=8 (g2 4, f2 2, h2 2) -12/+4; black e5 on its 4th rank -60/+20"},
        {"k7/pp6/8/8/3PKP2/3PPP2/8/8 w - -", -48, 16, "e4 -60/+20 whatever its pawns; a8 with a7, b7 n=8"},
        {"4k3/8/8/8/5PPP/6K1/8/8 w - -", 48, -16, "g3 still has its shelter: g4 4, f4 2, h4 2; black e8 n=0"},
        {"r3k3/pppp1ppp/8/8/8/8/PPPP1PPP/4K3 w - -", -13, -4, "e1 on a file without pawns against a rook"},
        {"4k3/pppp1ppp/8/8/8/8/PPPP1PPP/4K3 w - -", 0, 0, "the same without the rook: shelters cancel"},
        {"k7/8/8/8/8/8/PP6/K7 w - -", 48, -16, "a1: a2 and b2 4 each; black a8 n=0"},
        {"k7/8/8/8/8/PP6/PP6/K7 w - -", 60, -20, "a1: a2, b2, a3, b3: n=12, no penalty"},
        {"7k/8/8/8/8/8/5PP1/7K w - -", 24, -8, "h1 counts g2 (4) but not f2: n=4 -36/+12; black h8 n=0 +60/-20"},
        {"4k3/8/8/8/8/3PPP2/8/4K3 w - -", 24, -8, "e1: e3 2, d3 1, f3 1, n=4 against n=0"},
        {"4k3/8/8/8/8/8/8/R3K3 w - -", 13, 4, "black e8 on a pawnless file against a rook; both shelters empty"},
        // The squares beside an edge king that would wrap round to the far
        // file do not count: n=0 against n=0.
        {"4k3/p7/8/8/8/8/K6P/8 w - -", 0, 0, "a2 does not count h2"},
        {"4k3/p7/8/8/P7/8/7K/8 w - -", 0, 0, "h2 does not count a4"},
    };
    CompruebaTermino(terminoRey, casos);
}

}  // namespace
