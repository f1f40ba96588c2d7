// Move input by coordinate text against the position's moves.
#include <gtest/gtest.h>

#include <cstring>

#include "tests/movegen/comun.h"

namespace {

TEST(MueveTexto, PlaysTheMove) {
    CDiagrama d;
    ASSERT_EQ(MueveTexto(d, "e2e4"), 0);
    EXPECT_EQ(Fen(d), "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 ");
    ASSERT_EQ(MueveTexto(d, "e7e5"), 0);
    ASSERT_EQ(MueveTexto(d, "g1f3"), 0);
    EXPECT_EQ(Fen(d), "rnbqkbnr/pppp1ppp/8/4p3/4P3/5N2/PPPP1PPP/RNBQKB1R b KQkq - ");
}

TEST(MueveTexto, PromotionLetters) {
    struct Caso {
        const char* texto;
        const char* despues;
    } casos[] = {
        // Without a letter (or with one the reader does not know) the first
        // promotion of the list wins: the queen, by weight.
        {"a7a8", "Q3k3/8/8/8/8/8/8/4K3 b - - "},
        {"a7a8N", "Q3k3/8/8/8/8/8/8/4K3 b - - "},
        {"a7a8n", "N3k3/8/8/8/8/8/8/4K3 b - - "},
        {"a7a8b", "B3k3/8/8/8/8/8/8/4K3 b - - "},
        {"a7a8r", "R3k3/8/8/8/8/8/8/4K3 b - - "},
        {"a7a8q", "Q3k3/8/8/8/8/8/8/4K3 b - - "},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto);
        CDiagrama d;
        ASSERT_TRUE(Lee(d, "4k3/P7/8/8/8/8/8/4K3 w - - 0 1"));
        ASSERT_EQ(MueveTexto(d, c.texto), 0);
        EXPECT_EQ(Fen(d), c.despues);
    }
}

TEST(MueveTexto, CastlingIsTheKingsMove) {
    CDiagrama d;
    ASSERT_TRUE(Lee(d, "r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1"));
    ASSERT_EQ(MueveTexto(d, "e1g1"), 0);
    ASSERT_EQ(MueveTexto(d, "e8c8"), 0);
    EXPECT_EQ(Fen(d), "2kr3r/8/8/8/8/8/8/R4RK1 w - - ");
}

// Refused texts leave the board as it was; nothing is read past the end of a
// short text.
TEST(MueveTexto, RefusesWhatNamesNoMove) {
    const char* textos[] = {"", "e", "e2", "e2e", "e2e5", "e2e4q", "z9z9", "e2 e4", "\x7f\x7f\x7f\x7f", "a1a1", "0-0"};
    for (const char* t : textos) {
        SCOPED_TRACE(t);
        CDiagrama d;
        d.Clave();
        const CDiagrama antes = d;
        // A text exactly as long as it is, so that a read past its end shows
        // under the address sanitizer.
        std::vector<char> copia(t, t + strlen(t) + 1);
        EXPECT_EQ(MueveTexto(d, copia.data()), -1);
        EXPECT_EQ(Fen(d), "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - ");
        EXPECT_EQ(memcmp(static_cast<const void*>(&d), static_cast<const void*>(&antes), sizeof d), 0);
    }
}

// A word that leaves its own king attacked is listed but refused, the board
// kept as it was; and where an illegal history left a king to take, the
// word that takes it is refused too.
TEST(MueveTexto, LeavingTheKingAttackedOrTakingAKingIsRefused) {
    // The pinned piece leaves the e-file.
    const struct {
        const char* fen;
        const char* jugada;
    } casos[] = {{"4k3/4b3/8/8/8/8/8/4RK2 b - - 0 1", "e7d6"}, {"4k3/4r3/8/8/8/8/4R3/4K3 w - - 0 1", "e2d2"}};
    CDiagrama d;
    for (const auto& c : casos) {
        ASSERT_TRUE(Lee(d, c.fen));
        const std::string antes = Fen(d);
        ASSERT_NE(EnLista(Lista(d), c.jugada), 0u) << c.fen;
        EXPECT_EQ(MueveTexto(d, c.jugada), -1) << c.fen;
        EXPECT_EQ(Fen(d), antes);
    }
    EXPECT_EQ(MueveTexto(d, "e2e7"), 0);  // the legal move along the pin is made
    EXPECT_EQ(Fen(d), "4k3/4R3/8/8/8/8/8/4K3 b - - ");
    ASSERT_TRUE(LeeTrasJugada(d, "4k3/4b3/8/8/8/8/8/4RK2 b - - 0 1", "e7d6"));
    ASSERT_NE(EnLista(Lista(d), "e1e8"), 0u);
    EXPECT_EQ(MueveTexto(d, "e1e8"), -1);
    EXPECT_EQ(Fen(d), "4k3/8/3b4/8/8/8/8/4RK2 w - - ");
}

}  // namespace
