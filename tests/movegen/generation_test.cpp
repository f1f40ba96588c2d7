// Generation order, word fields, check flags, castling, en passant, the
// king's filters and the threat set.
#include <gtest/gtest.h>

#include <algorithm>

#include "board/bitboard.h"
#include "tests/movegen/comun.h"

namespace {

// The captures of a position in generation order (the quiescence list is
// weighted in place, never reordered, before its first pick).
std::vector<CJugada> Capturas(CDiagrama& d) {
    CSortAbierto sort(d, modoQuiescencia);
    return std::vector<CJugada>(sort.lista, sort.lista + sort.tope);
}

std::vector<CJugada> Tranquilas(CDiagrama& d) {
    CSortAbierto sort(d, modoBusqueda);
    sort.PreparaAtaques();
    sort.GeneraTranquilas();
    return std::vector<CJugada>(sort.lista, sort.lista + sort.tope);
}

bool Contiene(const std::vector<CJugada>& l, const char* texto) {
    for (CJugada w : l)
        if (Texto(w) == std::string(texto)) return true;
    return false;
}

CJugada Busca(const std::vector<CJugada>& l, const char* texto) {
    for (CJugada w : l)
        if (Texto(w) == std::string(texto)) return w;
    return 0;
}

TEST(Generacion, StartPositionHasTwentyQuietMovesKnightsFirst) {
    CDiagrama d;
    EXPECT_TRUE(Capturas(d).empty());
    std::vector<std::string> esperado = {"b1a3", "b1c3", "g1f3", "g1h3", "a2a3", "a2a4", "b2b3", "b2b4", "c2c3", "c2c4",
                                         "d2d3", "d2d4", "e2e3", "e2e4", "f2f3", "f2f4", "g2g3", "g2g4", "h2h3", "h2h4"};
    EXPECT_EQ(Textos(Tranquilas(d)), esperado);
}

// Knights, king, pawns in three passes (captures, en passant, push
// promotions), queens, rooks, bishops.
TEST(Generacion, CaptureOrderAndFields) {
    CDiagrama d;
    ASSERT_TRUE(Lee(d, "r1n4k/1P3p2/5b2/3pP2B/Q5N1/8/3n4/2R1K3 w - d6 0 1"));
    std::vector<CJugada> l = Capturas(d);
    std::vector<std::string> esperado = {"g4f6",  "e1d2",  "e5f6",  "b7a8q", "b7a8r", "b7a8b", "b7a8n",
                                         "b7c8q", "b7c8r", "b7c8b", "b7c8n", "e5d6",  "b7b8q", "b7b8r",
                                         "b7b8b", "b7b8n", "a4a8",  "c1c8",  "h5f7"};
    ASSERT_EQ(Textos(l), esperado);
    // Captured kind, promotion kind, en-passant flag, moving kind; peso 0.
    struct Campos {
        int i, captura, corona, alpaso, jaque, pieza;
    } casos[] = {
        {0, alfil, 0, 0, 0, caballo}, {1, caballo, 0, 0, 0, rey},   {2, alfil, 0, 0, 0, peon},
        {3, torre, dama, 0, 0, peon}, {6, torre, caballo, 0, 0, peon}, {7, caballo, dama, 0, 1, peon},
        {8, caballo, torre, 0, 1, peon}, {9, caballo, alfil, 0, 0, peon}, {10, caballo, caballo, 0, 0, peon},
        {11, peon, 0, 1, 0, peon},    {12, 0, dama, 0, 0, peon},    {17, caballo, 0, 0, 1, torre},
        {18, peon, 0, 0, 0, alfil},
    };
    for (const Campos& c : casos) {
        const CDesglose& j = l[c.i].desglose;
        SCOPED_TRACE(Texto(l[c.i]));
        EXPECT_EQ(int(j.captura), c.captura);
        EXPECT_EQ(int(j.corona), c.corona);
        EXPECT_EQ(int(j.alpaso), c.alpaso);
        EXPECT_EQ(int(j.jaque), c.jaque);
        EXPECT_EQ(int(j.pieza), c.pieza);
    }
}

// Castling first (king side before queen side), then knights, bishops,
// rooks, queens, pawns and the king; each piece lowest square first and
// each piece's destinations lowest square first.
TEST(Generacion, QuietOrderByKindAndSquare) {
    CDiagrama d;
    ASSERT_TRUE(Lee(d, "7k/8/8/8/8/2N2B2/PP1PQ2P/R3K1NR w KQ - 0 1"));
    std::vector<CJugada> l = Tranquilas(d);
    ASSERT_GE(l.size(), 2u);
    EXPECT_EQ(Texto(l[0]), std::string("e1c1"));
    const int rango[7] = {0, 5, 1, 2, 3, 4, 6};  // knights, bishops, rooks, queens, pawns, king
    for (size_t i = 2; i < l.size(); i++) {
        const CDesglose &a = l[i - 1].desglose, &b = l[i].desglose;
        SCOPED_TRACE(Texto(l[i]));
        EXPECT_EQ(int(b.captura), 0);
        ASSERT_LE(rango[a.pieza], rango[b.pieza]);
        if (a.pieza == b.pieza) {
            ASSERT_LE(a.desde, b.desde);
            if (a.desde == b.desde) {
                EXPECT_LT(a.hasta, b.hasta);
            }
        }
    }
    EXPECT_EQ(Texto(l.back()), std::string("e1f2"));
}

TEST(Generacion, PawnPushesSingleBeforeDoubleAndLeaveSeventhRankToCaptures) {
    CDiagrama d;
    ASSERT_TRUE(Lee(d, "4k3/1P6/8/8/8/8/P6P/4K3 w - - 0 1"));
    std::vector<std::string> peones;
    for (CJugada w : Tranquilas(d))
        if (w.desglose.pieza == peon) peones.push_back(Texto(w));
    EXPECT_EQ(peones, (std::vector<std::string>{"a2a3", "a2a4", "h2h3", "h2h4"}));
    ASSERT_TRUE(Lee(d, "4k3/p6p/8/8/8/8/1p6/4K3 b - - 0 1"));
    peones.clear();
    for (CJugada w : Tranquilas(d))
        if (w.desglose.pieza == peon) peones.push_back(Texto(w));
    EXPECT_EQ(peones, (std::vector<std::string>{"a7a6", "a7a5", "h7h6", "h7h5"}));
}

TEST(Generacion, CastlingConditions) {
    struct Caso {
        const char* fen;
        bool corto, largo;
    } casos[] = {
        {"r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1", true, true},
        {"r3k2r/8/8/8/8/8/4r3/R3K2R w KQkq - 0 1", false, false},   // in check
        {"r3kr2/8/8/8/8/8/8/R3K2R w KQq - 0 1", false, true},       // f1 attacked
        {"3rk2r/8/8/8/8/8/8/R3K2R w KQk - 0 1", true, false},       // d1 attacked
        {"1r2k2r/8/8/8/8/8/8/R3K2R w KQk - 0 1", true, true},       // b1 attacked does not matter
        {"r3k2r/8/8/8/8/8/8/RN2K2R w KQkq - 0 1", true, false},     // b1 occupied
        {"r3k2r/8/8/8/8/8/7p/R3K2R w KQkq - 0 1", false, true},     // g1 attacked by a pawn
        {"r3k2r/8/8/8/8/8/8/R3K2R w Qkq - 0 1", false, true},       // right lost
        {"r3k2r/8/8/8/8/8/8/R3K3 w KQkq - 0 1", false, true},       // no rook on h1
        {"r3k2r/8/8/8/8/8/8/R2K3R w KQkq - 0 1", false, false},     // rights, but the king left e1
        {"r3k2r/8/8/8/8/8/8/4K2R w KQkq - 0 1", true, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.fen);
        CDiagrama d;
        ASSERT_TRUE(Lee(d, c.fen));
        std::vector<CJugada> l = Tranquilas(d);
        EXPECT_EQ(Contiene(l, "e1g1"), c.corto);
        EXPECT_EQ(Contiene(l, "e1c1"), c.largo);
        EXPECT_FALSE(Contiene(l, "d1f1") || Contiene(l, "d1b1"));
    }
    CDiagrama d;
    ASSERT_TRUE(Lee(d, "r3k2r/8/8/8/8/8/8/R3K2R b KQkq - 0 1"));
    std::vector<CJugada> l = Tranquilas(d);
    ASSERT_GE(l.size(), 2u);
    EXPECT_EQ(Texto(l[0]), std::string("e8g8"));
    EXPECT_EQ(Texto(l[1]), std::string("e8c8"));
    EXPECT_EQ(l[0] & kMascaraJugada, HazJugada(60, 62, rey));
}

TEST(Generacion, EnPassantNeverWrapsAroundTheBoard) {
    struct Caso {
        const char* fen;
        std::vector<std::string> alPaso;
    } casos[] = {
        {"4k3/8/8/pP6/7P/8/8/4K3 w - a6 0 1", {"b5a6"}},
        {"4k3/8/8/p7/6pP/8/8/4K3 b - h3 0 1", {"g4h3"}},
        {"4k3/8/8/2PpP3/8/8/8/4K3 w - d6 0 1", {"c5d6", "e5d6"}},
        {"4k3/8/8/8/2pPp3/8/8/4K3 b - d3 0 1", {"c4d3", "e4d3"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.fen);
        CDiagrama d;
        ASSERT_TRUE(Lee(d, c.fen));
        std::vector<std::string> t;
        for (CJugada w : Capturas(d))
            if (w.desglose.alpaso) {
                t.push_back(Texto(w));
                EXPECT_EQ(int(w.desglose.captura), peon);
            }
        EXPECT_EQ(t, c.alPaso);
    }
}

TEST(Generacion, PawnCheckFlag) {
    struct Caso {
        const char* fen;
        const char* jugada;
        int jaque;
    } casos[] = {
        {"8/8/3k4/8/2P5/8/8/4K3 w - - 0 1", "c4c5", 1},  // one rank below, adjacent file
        {"8/8/8/8/3k4/8/4P3/4K3 w - - 0 1", "e2e4", 0},  // double push beside the king
        {"8/8/3kP3/8/8/8/8/4K3 w - - 0 1", "e6e7", 0},   // king diagonally below
        {"8/8/8/3k4/8/8/2P5/4K3 w - - 0 1", "c2c4", 1},  // double push
        {"4k3/8/8/2p5/8/3K4/8/8 b - - 0 1", "c5c4", 1},
        {"4k3/8/8/8/3K4/4p3/8/8 b - - 0 1", "e3e2", 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.fen);
        CDiagrama d;
        ASSERT_TRUE(Lee(d, c.fen));
        CJugada w = Busca(Tranquilas(d), c.jugada);
        ASSERT_NE(w, 0u);
        EXPECT_EQ(int(w.desglose.jaque), c.jaque);
    }
}

// A piece checks from its destination over the current occupancy; a king
// never carries the flag.
TEST(Generacion, PieceCheckFlag) {
    CDiagrama d;
    ASSERT_TRUE(Lee(d, "3k4/8/8/8/8/8/8/R1B1KN1Q w - - 0 1"));
    std::vector<CJugada> l = Tranquilas(d);
    struct Caso {
        const char* jugada;
        int jaque;
    } casos[] = {{"a1a8", 1}, {"a1a7", 0}, {"c1g5", 1}, {"c1f4", 0}, {"f1e3", 0}, {"f1g3", 0},
                 {"h1h4", 1}, {"h1d5", 1}, {"h1h8", 1}, {"h1g2", 0}, {"e1d2", 0}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.jugada);
        CJugada w = Busca(l, c.jugada);
        ASSERT_NE(w, 0u);
        EXPECT_EQ(int(w.desglose.jaque), c.jaque);
    }
    ASSERT_TRUE(Lee(d, "8/8/8/8/1k6/8/8/1N2K3 w - - 0 1"));
    EXPECT_EQ(int(Busca(Tranquilas(d), "b1c3").desglose.jaque), 0);
    EXPECT_EQ(int(Busca(Tranquilas(d), "b1d2").desglose.jaque), 0);
    ASSERT_TRUE(Lee(d, "8/8/8/1k6/8/8/8/1N2K3 w - - 0 1"));
    EXPECT_EQ(int(Busca(Tranquilas(d), "b1c3").desglose.jaque), 1);
    // The lines are those of the position before the move: the bishop on c8
    // would check along the diagonal the pawn leaves, but carries no flag.
    ASSERT_TRUE(Lee(d, "2r5/1P6/k7/8/8/8/8/4K3 w - - 0 1"));
    EXPECT_EQ(int(Busca(Capturas(d), "b7c8b").desglose.jaque), 0);
    EXPECT_EQ(int(Busca(Capturas(d), "b7c8n").desglose.jaque), 0);
    ASSERT_TRUE(Lee(d, "2r5/1P6/2k5/8/8/8/8/4K3 w - - 0 1"));
    EXPECT_EQ(int(Busca(Capturas(d), "b7c8q").desglose.jaque), 1);
    EXPECT_EQ(int(Busca(Capturas(d), "b7c8r").desglose.jaque), 1);
    EXPECT_EQ(int(Busca(Capturas(d), "b7c8b").desglose.jaque), 0);
}

TEST(Generacion, KingKeepsOffSquaresGuardedByPieces) {
    CDiagrama d;
    // Undefended or pawn-defended queen: taken; rook-defended: not.
    ASSERT_TRUE(Lee(d, "4k3/8/8/8/8/8/3q4/4K3 w - - 0 1"));
    EXPECT_TRUE(Contiene(Capturas(d), "e1d2"));
    ASSERT_TRUE(Lee(d, "4k3/8/8/8/8/2p5/3q4/4K3 w - - 0 1"));
    EXPECT_TRUE(Contiene(Capturas(d), "e1d2"));
    ASSERT_TRUE(Lee(d, "3rk3/8/8/8/8/8/3q4/4K3 w - - 0 1"));
    EXPECT_FALSE(Contiene(Capturas(d), "e1d2"));
    // In check from a rook: the square behind the king is not in the rook's
    // set, so the step back along the line is generated (and illegal).
    ASSERT_TRUE(Lee(d, "4k3/8/8/4r3/8/8/4K3/8 w - - 0 1"));
    std::vector<CJugada> l = Tranquilas(d);
    EXPECT_TRUE(Contiene(l, "e2e1"));
    EXPECT_FALSE(Contiene(l, "e2e3"));
    // Squares attacked only by pawns are left to the legality test.
    ASSERT_TRUE(Lee(d, "4k3/8/8/8/8/4p3/8/4K3 w - - 0 1"));
    l = Tranquilas(d);
    EXPECT_TRUE(Contiene(l, "e1d2"));
    EXPECT_TRUE(Contiene(l, "e1f2"));
}

TEST(Generacion, KingCaptureIsGeneratedInAnIllegalPosition) {
    CDiagrama d;
    ASSERT_TRUE(LeeTrasJugada(d, "4k3/4b3/8/8/8/8/8/4RK2 b - - 0 1", "e7d6"));
    CJugada w = Busca(Capturas(d), "e1e8");
    ASSERT_NE(w, 0u);
    EXPECT_EQ(int(w.desglose.captura), rey);
}

TEST(Generacion, ThreatenedPieces) {
    struct Caso {
        const char* fen;
        std::vector<int> amenazadas;
    } casos[] = {
        // A defended queen and a defended bishop attacked by a knight.
        {"7k/8/8/3n4/5B2/4Q3/4R3/4K3 w - - 0 1", {20, 29}},
        // A rook attacked by a rook, defended: a queen's threat rule only.
        {"4k3/8/8/8/8/8/r2R4/3K4 w - - 0 1", {}},
        // A queen attacked by a rook and defended: threatened.
        {"4k3/8/8/8/8/8/r2Q4/3K4 w - - 0 1", {11}},
        // Attacked by a pawn only: nothing counts.
        {"4k3/8/8/3p4/4N3/8/8/4K3 w - - 0 1", {}},
        // Once a piece attacks something, pawn attacks count too.
        {"r3k3/8/8/3p4/4N3/8/P7/4K3 w - - 0 1", {8, 28}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.fen);
        CDiagrama d;
        ASSERT_TRUE(Lee(d, c.fen));
        CSortAbierto sort(d, modoBusqueda);
        sort.PreparaAtaques();
        sort.PreparaRival();
        u64 esperado = 0;
        for (int sq : c.amenazadas) esperado |= squareMask[sq];
        EXPECT_EQ(sort.amenazadas, esperado);
    }
}

// The attack lists end in a zero entry even when a side has the most pieces
// of one kind the board accepts.
TEST(Generacion, TenKnightsFitTheAttackLists) {
    CDiagrama d;
    ASSERT_TRUE(Lee(d, "NNNN3k/NNNN4/NN6/8/8/8/8/4K3 w - - 0 1"));
    CSortAbierto sort(d, modoBusqueda);
    sort.PreparaAtaques();
    EXPECT_EQ(sort.numCaballos[blanco], 10);
    EXPECT_EQ(sort.ataques[blanco][caballo][10], 0u);
    EXPECT_EQ(sort.posiciones[blanco][caballo][3], 49);
    EXPECT_EQ(sort.posiciones[blanco][caballo][9], 59);
}

}  // namespace
