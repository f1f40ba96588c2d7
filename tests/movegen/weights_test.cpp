// The weight of each row of the table, read from the GeneraJugadas list.
#include <gtest/gtest.h>

#include "tests/movegen/comun.h"

namespace {

TEST(Pesos, StartPositionListIsTwentyWordsOfWeight64InGenerationOrder) {
    CDiagrama d;
    const CListaJugadas l = Lista(d);
    std::vector<std::string> esperado = {"b1a3", "b1c3", "g1f3", "g1h3", "a2a3", "a2a4", "b2b3", "b2b4", "c2c3", "c2c4",
                                         "d2d3", "d2d4", "e2e3", "e2e4", "f2f3", "f2f4", "g2g3", "g2g4", "h2h3", "h2h4"};
    ASSERT_EQ(l.n, 20);
    std::vector<std::string> t;
    for (int i = 0; i < l.n; i++) {
        t.push_back(Texto(l.jugadas[i]));
        EXPECT_EQ(PesoDe(l.jugadas[i]), 64u) << t.back();
    }
    EXPECT_EQ(t, esperado);
}

struct CasoPeso {
    const char* fen;
    const char* jugada;
    u32 peso;
};

TEST(Pesos, CapturesAndPromotions) {
    const CasoPeso casos[] = {
        // Cheaper piece takes dearer: approved at once.
        {"4k3/8/8/3q4/4P3/8/8/4K3 w - - 0 1", "e4d5", 325},
        // Queen takes a pawn or a knight a pawn defends: s + 16.
        {"4k3/8/2p5/3p4/8/8/8/3QK3 w - - 0 1", "d1d5", 17},
        {"4k3/8/2p5/3n4/8/8/8/3QK3 w - - 0 1", "d1d5", 18},
        // An undefended victim.
        {"4k3/8/8/3p4/8/8/8/3QK3 w - - 0 1", "d1d5", 321},
        // Equal values: decided by the majority of attackers.
        {"3rk3/8/8/8/8/8/3R4/3RK3 w - - 0 1", "d2d8", 324},
        {"3rk3/8/8/8/8/8/8/3RK3 w - - 0 1", "d1d8", 260},
        {"4k3/8/2p5/3b4/8/4N3/8/4K3 w - - 0 1", "e3d5", 259},
        {"4k3/8/2p5/3b4/4P3/4N3/8/4K3 w - - 0 1", "e3d5", 323},
        // Dearer piece takes a knight defended only by the king.
        {"4k3/4n3/8/8/8/8/8/4RK2 w - - 0 1", "e1e7", 18},
        {"4k3/4n3/8/8/8/8/4R3/4RK2 w - - 0 1", "e2e7", 322},
        // Promotions onto an empty square: a queen on an unattacked square is
        // approved; otherwise the count of attackers decides.
        {"4k3/P7/8/8/8/8/8/4K3 w - - 0 1", "a7a8q", 325},
        {"4k3/P7/8/8/8/8/8/4K3 w - - 0 1", "a7a8r", 260},
        {"4k3/P7/8/8/8/8/8/4K3 w - - 0 1", "a7a8n", 258},
        {"3rk3/P7/8/8/8/8/8/4K3 w - - 0 1", "a7a8q", 261},
        {"3rk3/P7/1N6/3B4/8/8/8/4K3 w - - 0 1", "a7a8q", 325},
        {"3rk3/P7/1N6/3B4/8/8/8/4K3 w - - 0 1", "a7a8n", 322},
        // Promotions by capture.
        {"1r2k3/P7/8/8/8/8/8/4K3 w - - 0 1", "a7b8q", 329},
        {"1r2k3/P7/8/8/8/8/8/4K3 w - - 0 1", "a7b8n", 326},
        // Black's side of the board.
        {"4k3/8/8/8/8/2P5/1P1q4/7K b - - 0 1", "d2c3", 17},
        {"4k3/8/8/8/3p4/4Q3/8/4K3 b - - 0 1", "d4e3", 325},
    };
    for (const CasoPeso& c : casos) {
        SCOPED_TRACE(std::string(c.fen) + " " + c.jugada);
        CDiagrama d;
        ASSERT_TRUE(Lee(d, c.fen));
        CJugada w = EnLista(Lista(d), c.jugada);
        ASSERT_NE(w, 0u);
        EXPECT_EQ(PesoDe(w), c.peso);
    }
}

TEST(Pesos, QuietMoves) {
    const CasoPeso casos[] = {
        {"4k3/8/8/8/8/8/8/R3K3 w - - 0 1", "a1a7", 64},
        // A safe check, and a check onto a square a knight guards.
        {"4k3/8/8/8/8/8/8/R3K3 w - - 0 1", "a1a8", 65},
        {"4k3/8/1n6/8/8/8/8/R3K3 w - - 0 1", "a1a8", 21},
        // The undefended knight on b2 is attacked by the rook: safe retreats
        // 80; an unsafe one 64, or 21 when it checks.
        {"8/8/8/1pk5/8/8/1N4r1/4K3 w - - 0 1", "b2d3", 80},
        {"8/8/8/1pk5/8/8/1N4r1/4K3 w - - 0 1", "b2d1", 80},
        {"8/8/8/1pk5/8/8/1N4r1/4K3 w - - 0 1", "b2c4", 64},
        {"8/8/8/1pk5/8/8/1N4r1/4K3 w - - 0 1", "b2a4", 21},
        // Castling is a quiet king move.
        {"r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1", "e1g1", 64},
        {"r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1", "e1c1", 64},
    };
    for (const CasoPeso& c : casos) {
        SCOPED_TRACE(std::string(c.fen) + " " + c.jugada);
        CDiagrama d;
        ASSERT_TRUE(Lee(d, c.fen));
        CJugada w = EnLista(Lista(d), c.jugada);
        ASSERT_NE(w, 0u);
        EXPECT_EQ(PesoDe(w), c.peso);
    }
}

// The hash move and the killers are matched on the low 23 bits; the hash
// move is handed over with weight bits, which must not spoil the match.
TEST(Pesos, HashAndKillerRowsComeFirst) {
    CDiagrama d;
    ASSERT_TRUE(Lee(d, "4k3/8/8/8/8/8/8/R3K3 w - - 0 1"));
    const CJugada jaque = Generada(d, "a1a8");
    const CJugada otra = Generada(d, "a1a3");
    ASSERT_EQ(int(jaque.desglose.jaque), 1);
    CSortAbierto sort(d, modoBusqueda, 0, jaque, otra);
    sort.GeneraTodas();
    sort.jugadaHash = ConPeso(Generada(d, "e1d2"), 301);
    sort.CalculaPeso(sort.lista, sort.tope);
    for (int i = 0; i < sort.tope; i++) {
        const std::string t = Texto(sort.lista[i]);
        const u32 peso = PesoDe(sort.lista[i]);
        if (t == "e1d2")
            EXPECT_EQ(peso, 496u);
        else if (t == "a1a8" || t == "a1a3")
            EXPECT_EQ(peso, 240u) << t;
        else
            EXPECT_LE(peso, 65u) << t;
    }
}

TEST(Pesos, QuiescenceListWeighsOnlyCaptures) {
    CDiagrama d;
    ASSERT_TRUE(Lee(d, "4k3/8/2p2n2/3p4/4P3/8/8/3QK3 w - - 0 1"));
    CSortAbierto sort(d, modoQuiescencia);
    ASSERT_EQ(sort.tope, 2);
    EXPECT_EQ(Texto(sort.lista[0]), std::string("e4d5"));
    EXPECT_EQ(PesoDe(sort.lista[0]), 257u);
    EXPECT_EQ(Texto(sort.lista[1]), std::string("d1d5"));
    EXPECT_EQ(PesoDe(sort.lista[1]), 17u);
    EXPECT_EQ(sort.etapa, etapaBuenas);
}

// The weights never touch the move itself.
TEST(Pesos, WeightingKeepsTheLow23Bits) {
    CDiagrama d;
    ASSERT_TRUE(Lee(d, "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1"));
    CSortAbierto sort(d, modoBusqueda);
    sort.GeneraTodas();
    std::vector<CJugada> antes(sort.lista, sort.lista + sort.tope);
    sort.CalculaPeso(sort.lista, sort.tope);
    for (int i = 0; i < sort.tope; i++) {
        EXPECT_EQ(sort.lista[i] & kMascaraJugada, antes[i].jugada);
        EXPECT_GE(PesoDe(sort.lista[i]), 17u);
    }
}

TEST(PesosDeathTest, ListCapacityIsAsserted) {
    CDiagrama d;
    CSortAbierto sort(d, modoQuiescencia);
    EXPECT_DEATH(sort.CalculaPeso(sort.lista, kMaxJugadas), "Sort.cpp.*CalculaPeso.*tope < kMaxJugadas");
    EXPECT_DEATH(sort.CalculaPesoQ(sort.lista, kMaxJugadas), "Sort.cpp.*CalculaPesoQ.*tope < kMaxJugadas");
}

}  // namespace
