// The driver: the special endings, king and pawn against king, the blend,
// the opposite-bishops divisor and the side to move.
#include "board/mascaras.h"
#include "eval_util.h"

namespace {

struct CasoValor {
    const char* fen;
    int valor;  // Evalua, side to move's view
    const char* porque;
};

// What the driver must make of the term sums it has just collected.
int Mezcla(const CDiagrama& d, const CDetalleEval& r) {
    int mg = 0, eg = 0;
    for (int t = 0; t < numTerminos; t++) mg += r.mg[t], eg += r.eg[t];
    int v = 16 * ((mg * (15 - r.registro.fase) + eg * r.registro.fase) / 15);
    int w = v / r.divisor;
    return d.ColorJuegan == blanco ? w : -w;
}

TEST(Evalua, SpecialEndings) {
    struct Caso {
        const char* fen;
        FinalEspecial final;
        int valor;
    };
    const Caso casos[] = {
        {"4k3/8/8/8/8/8/8/4K3 w - -", finalReyes, 0},
        {"4k3/8/8/8/8/8/8/4K3 b - -", finalReyes, 0},
        {"4k3/8/8/8/8/8/8/4KN2 w - -", finalMenorSolo, 0},
        {"4k3/8/8/8/8/8/8/4KB2 b - -", finalMenorSolo, 0},
        {"4kb2/8/8/8/8/8/8/4K3 w - -", finalMenorSolo, 0},
        {"8/8/k7/8/3P4/8/8/4K3 w - -", finalReyPeonRey, 100},
    };
    for (const Caso& c : casos) {
        CDiagrama d;
        CDetalleEval r = Detalla(d, c.fen);
        EXPECT_EQ(r.final, c.final) << c.fen;
        EXPECT_EQ(r.valor, c.valor) << c.fen;
    }
    // Knight and pawn against king, two knights, knight against knight and
    // two pawns against king are scored by the terms.
    for (const char* fen : {"4k3/8/8/8/3P4/8/8/4KN2 w - -", "4k3/8/8/8/8/8/8/3NKN2 w - -", "4kn2/8/8/8/8/8/8/4KN2 w - -",
                            "4k3/8/8/8/3PP3/8/8/4K3 w - -"}) {
        CDiagrama d;
        CDetalleEval r = Detalla(d, fen);
        EXPECT_EQ(r.final, finalNinguno) << fen;
        EXPECT_EQ(r.valor, Mezcla(d, r)) << fen;
    }
}

TEST(Evalua, KingAndPawnAgainstKing) {
    const CasoValor casos[] = {
        {"8/8/k7/8/3P4/8/8/4K3 w - -", 100, "d4, king a6 inside the square, white king on no listed square"},
        {"8/8/k7/8/3P4/8/8/4K3 b - -", -100, "the same with black to move, still inside"},
        {"8/8/8/4k3/4P3/8/8/4K3 w - -", 0, "black king right in front of e4"},
        {"8/8/8/4k3/4P3/8/8/4K3 b - -", 0, "the same with black to move"},
        {"8/8/8/8/3P4/8/8/K6k w - -", 760, "h1 outside: 100 + 600 + 20 * 3"},
        {"8/8/8/8/3P4/8/8/K5k1 b - -", -760, "g1 outside even with black to move (rank 0 below 3 - 1)"},
        {"8/8/8/8/3P4/7k/8/K7 b - -", -100, "h3 with black to move: inside (rank 2 is not below 2)"},
        {"8/8/8/8/3P4/7k/8/K7 w - -", 760, "h3 with white to move: outside"},
        {"8/8/1k1K4/8/3P4/8/8/8 w - -", 760, "king d6 two ranks ahead: 100 + 600 + 60"},
        {"8/1k6/4K3/3P4/8/8/8/8 w - -", 780, "d5 (rel 4), king e6 one rank ahead: 100 + 600 + 80"},
        {"8/1k2K3/8/3P4/8/8/8/8 w - -", 780, "d5, king e7 two ranks ahead: 100 + 600 + 80"},
        {"8/1k6/8/3PK3/8/8/8/8 w - -", 100, "d5, king beside the pawn before rank 7: nothing"},
        {"8/2KPk3/8/8/8/8/8/8 w - -", 820, "d7 with the king beside it: 100 + 600 + 120, at once"},
        {"4k3/2KP4/8/8/8/8/8/8 b - -", -820, "the same, black to move"},
        {"3k4/3P4/1K6/8/8/8/8/8 w - -", 100, "d7 with the black king on d8: no block (0) on the seventh rank"},
        {"8/8/8/8/8/1k6/3p4/3K4 b - -", 100, "black d2 with the white king on d1: no block (0) on the second rank"},
        {"8/8/k7/4K3/3P4/8/8/8 w - -", 100, "d4 (rel 3), king e5 one rank ahead: that counts from rel 4 only"},
        {"8/1K6/8/4k3/P7/8/8/8 w - -", 760, "a4, king b7: 100 + 600 + 60"},
        {"8/8/8/p7/8/8/1k6/4K3 w - -", -760, "black a5, its king on b2: 100 + 600 + 60, white to move"},
        {"8/6K1/8/4k2P/8/8/8/8 w - -", 780, "h5, king g7: 100 + 600 + 80 returned at once"},
        {"8/8/8/8/k6P/8/8/7K w - -", 760, "h4, defender a4 outside (file 0 below 7 - 4)"},
        {"7k/8/8/3p4/8/K7/8/8 b - -", 100, "black d5, white king a3 inside, black to move"},
        {"7k/8/8/3p4/8/K7/8/8 w - -", -100, "the same with white to move"},
        {"7k/8/8/3p4/3K4/8/8/8 b - -", 0, "white king right in front of d5"},
        {"k7/8/8/8/p3K3/8/8/8 w - -", -100, "black a4, white to move: e4 is just inside (file 4 is not above 0 + 4)"},
        {"8/8/8/8/8/8/2kp4/7K b - -", 1420, "black d2 (rel 6), its king beside it, h1 outside: 100 + 600 + 720"},
    };
    for (const CasoValor& c : casos) {
        CDiagrama d;
        CDetalleEval r = Detalla(d, c.fen);
        EXPECT_EQ(r.final, finalReyPeonRey) << c.fen;
        EXPECT_EQ(r.valor, c.valor) << c.fen << ": " << c.porque;
    }
}

TEST(Evalua, EveryTermReachesTheBlend) {
    // At phase 5 both halves of every term move the score here, so a term
    // the driver forgot to add, in either phase, shows; the loop checks that
    // this stays so.
    const char* fen = "2r3k1/1b3ppp/p2qpn2/1p6/3N4/P1B1P1K1/1P2QP2/2R5 w - -";
    CDiagrama d;
    CDetalleEval r = Detalla(d, fen);
    ASSERT_EQ(r.final, finalNinguno);
    EXPECT_EQ(r.valor, Mezcla(d, r));
    for (int t = 0; t < numTerminos; t++) {
        CDetalleEval sinMg = r, sinEg = r;
        sinMg.mg[t] = 0;
        sinEg.eg[t] = 0;
        ASSERT_NE(Mezcla(d, sinMg), r.valor) << NombreTermino(t) << " mg";
        ASSERT_NE(Mezcla(d, sinEg), r.valor) << NombreTermino(t) << " eg";
    }
}

TEST(Evalua, StartPositionIsZero) {
    CDiagrama d;
    EXPECT_EQ(Detalla(d, "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq -").valor, 0);
    EXPECT_EQ(Detalla(d, "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR b KQkq -").valor, 0);
}

TEST(Evalua, OppositeBishopsDivisor) {
    struct Caso {
        const char* fen;
        int divisor;
        const char* porque;
    };
    const Caso casos[] = {
        {"4k3/2b2p2/8/8/8/8/2B2P2/4K3 w - -", 32, "c2 light, c7 dark, no knight: phase 15"},
        {"4k3/2b2p2/8/8/8/8/2B2P2/4K1N1 w - -", 31, "one knight: phase 14"},
        {"4k1n1/2b2p2/8/8/8/8/2B2P2/4K1N1 w - -", 31, "two knights: phase 14"},
        {"4k3/2b2p2/8/8/8/8/3B1P2/4K3 w - -", 16, "d2 and c7 both dark"},
        {"r3k3/2b2p2/8/8/8/8/2B2P2/R3K3 w - -", 16, "rooks on the board: phase 12"},
        {"4k3/1bb2p2/8/8/8/8/2B2P2/4K3 w - -", 16, "black has two bishops"},
    };
    for (const Caso& c : casos) {
        CDiagrama d;
        CDetalleEval r = Detalla(d, c.fen);
        EXPECT_EQ(r.divisor, c.divisor) << c.fen << ": " << c.porque;
        EXPECT_EQ(r.valor, Mezcla(d, r)) << c.fen;
    }
    // The scale roughly halves a lead: a pawn up with opposite bishops.
    CDiagrama d;
    CDetalleEval con = Detalla(d, "4k3/2b5/8/8/8/8/2B2P2/4K3 w - -");
    CDetalleEval sin = Detalla(d, "4k3/3b4/8/8/8/8/2B2P2/4K3 w - -");
    EXPECT_EQ(con.divisor, 32);
    EXPECT_EQ(sin.divisor, 16);
    EXPECT_GT(con.valor, 0);
    EXPECT_LT(con.valor, sin.valor);
}

TEST(Evalua, BlendTruncatesTowardZero) {
    // The blend by 15 and the division by the bishops divisor truncate
    // toward zero. Each position is chosen so that the division it stands
    // for leaves a remainder on a negative sum, where truncating and rounding
    // down part; the precondition is checked so that a case cannot quietly
    // stop testing anything.
    struct Caso {
        const char* fen;
        int valor;
        bool restoMezcla, restoDivisor;  // which division leaves a remainder
        const char* porque;
    };
    const Caso casos[] = {
        {"r3k3/pp6/8/8/8/2N5/PP3P2/4K3 w - -", -100, true, false,
         "-67/-103 at phase 14: -1509 / 15 = -100.6, not -101"},
        {"r3k3/pp6/8/8/8/2N5/PP3P2/4K3 b - -", 100, true, false, "the same, black to move"},
        {"4k1n1/2b2p2/8/8/8/8/2B5/4K3 b - -", 227, true, true,
         "-438/-442 at phase 14: -6626 / 15 = -441.7, not -442; 16 * -441 / 31 = -227.6, not -228"},
    };
    for (const Caso& c : casos) {
        CDiagrama d;
        CDetalleEval r = Detalla(d, c.fen);
        ASSERT_EQ(r.final, finalNinguno) << c.fen;
        int mg = 0, eg = 0;
        for (int t = 0; t < numTerminos; t++) mg += r.mg[t], eg += r.eg[t];
        const int suma = mg * (15 - r.registro.fase) + eg * r.registro.fase;
        ASSERT_LT(suma, 0) << c.fen;
        ASSERT_EQ(suma % 15 != 0, c.restoMezcla) << c.fen;
        ASSERT_EQ(16 * (suma / 15) % r.divisor != 0, c.restoDivisor) << c.fen;
        EXPECT_EQ(r.valor, c.valor) << c.fen << ": " << c.porque;
        EXPECT_EQ(r.valor, Mezcla(d, r)) << c.fen;
        EXPECT_EQ(r.registro.valor, d.ColorJuegan == blanco ? r.valor : -r.valor) << c.fen;
    }
    // Whole phases 0 and 15 blend exactly, on either side of zero.
    CDiagrama d;
    for (const char* fen : {"4k3/pp6/8/8/8/8/PP6/4KN2 w - -", "4kn2/pp6/8/8/8/8/PP6/4K3 w - -",
                            "r1bqkb1r/pppp1ppp/2n2n2/4p3/2B1P3/5N2/PPPP1PPP/RNBQK2R w KQkq -",
                            "r1bqkb1r/pppp1ppp/2n2n2/4p3/2B1P3/5N2/PPPP1PPP/RNBQK2R b KQkq -"}) {
        CDetalleEval r = Detalla(d, fen);
        EXPECT_EQ(r.final, finalNinguno);
        EXPECT_EQ(r.valor, Mezcla(d, r)) << fen;
        EXPECT_EQ(r.registro.valor, d.ColorJuegan == blanco ? r.valor : -r.valor) << fen;
    }
}

}  // namespace
