// Chess960 castling in the generator, in the check of the table's move and
// in move input.
#include <gtest/gtest.h>

#include <random>

#include "board/mascaras.h"
#include "movegen/perft.h"
#include "tests/movegen/comun.h"
#include "tests/movegen/perft960.h"

namespace {

// The castling words among the position's quiet moves, in generation order.
std::vector<std::string> Enroques(const std::string& fen) {
    CDiagrama d;
    EXPECT_TRUE(Lee960(d, fen)) << fen;
    CSortAbierto sort(d, modoBusqueda);
    sort.PreparaAtaques();
    sort.GeneraTranquilas();
    std::vector<std::string> t;
    for (int i = 0; i < sort.tope; i++)
        if (EsEnroque960(sort.lista[i])) t.push_back(Texto(sort.lista[i]));
    return t;
}

TEST(Generacion960, CastlingConditions) {
    const struct {
        const char* fen;
        std::vector<std::string> enroques;  // short first
    } casos[] = {
        {"rk5r/8/8/8/8/8/8/RK5R w HAha - 0 1", {"b1h1", "b1a1"}},
        {"rk5r/8/8/8/8/8/8/RK5R b HAha - 0 1", {"b8h8", "b8a8"}},
        {"r5kr/8/8/8/8/8/8/R5KR w HAha - 0 1", {"g1h1", "g1a1"}},
        {"r4kr1/8/8/8/8/8/8/R4KR1 w GAga - 0 1", {"f1a1"}},             // g1 attacked down the g-file
        {"r3k2r/8/8/8/8/8/8/R3K2R w HAha - 0 1", {"e1h1", "e1a1"}},
        {"r3k2r/8/8/8/8/8/8/R3K2R w Aha - 0 1", {"e1a1"}},                // right lost
        {"r3k2r/8/8/8/8/8/4r3/R3K2R w HAha - 0 1", {}},                   // in check
        {"4k3/8/8/8/8/8/8/4K1NR w H - 0 1", {}},                          // own knight on g1
        {"4k3/8/8/8/8/8/8/4KN1R w H - 0 1", {}},                          // own knight on f1
        {"4k3/8/8/8/8/8/8/R1KN4 w A - 0 1", {}},                          // rook's destination taken
        {"4k3/8/8/8/8/8/8/RN1K4 w A - 0 1", {}},                          // b1 between the rook and d1
        {"4k3/8/8/8/8/8/8/4K1RR w G - 0 1", {"e1g1"}},                    // the inner rook
        {"4k3/8/8/8/8/8/8/4K1RR w H - 0 1", {}},                          // the outer one is blocked
        {"4k3/8/8/8/8/8/8/RR2K3 w B - 0 1", {"e1b1"}},
        {"4k3/8/8/8/8/8/8/RR2K3 w A - 0 1", {}},
        {"1r2k2r/8/8/8/8/8/8/rR2K2R w HBhb - 0 1", {"e1h1"}},             // b1 shields its king from a1
        {"1r2k2r/8/8/8/8/8/8/qR2K2R w HBhb - 0 1", {"e1h1"}},             // from a queen as well
        {"1r2k2r/8/8/8/8/8/8/bR2K2R w HBhb - 0 1", {"e1h1", "e1b1"}},     // not from a bishop
        {"4k3/8/8/8/8/5b2/8/1R2K2R w HB - 0 1", {"e1h1"}},                // d1 attacked, h1 may be
        {"4k3/8/8/8/8/8/6p1/4K2R w H - 0 1", {}},                         // a pawn attacks f1
        {"4k3/8/8/8/8/8/5p2/4K2R w H - 0 1", {}},                         // a pawn checks the king
        {"4k3/8/8/8/8/8/7p/4K2R w H - 0 1", {}},                          // a pawn attacks g1
        {"4k3/8/8/8/8/8/8/rR1K4 w B - 0 1", {}},                          // c1 attacked once b1 is empty
        {"4k3/8/8/8/8/8/3r4/R1K5 w A - 0 1", {"c1a1"}},                   // the rook's path may be attacked,
        {"4k3/8/8/8/8/8/1r6/R1K5 w A - 0 1", {"c1a1"}},
        {"4k3/8/8/8/8/8/2r5/R1K5 w A - 0 1", {}},                         // the king's own square not
    };
    for (const auto& c : casos) EXPECT_EQ(Enroques(c.fen), c.enroques) << c.fen;
    // Standard chess never writes the king taking its rook.
    CDiagrama d;
    ASSERT_TRUE(Lee(d, "r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1"));
    const CListaJugadas l = Lista(d);
    for (int i = 0; i < l.n; i++) EXPECT_FALSE(EsEnroque960(l.jugadas[i])) << Texto(l.jugadas[i]);
    EXPECT_NE(EnLista(l, "e1g1"), 0u);
}

bool Valida960(const char* fen, u32 jugada) {
    CDiagrama d;
    EXPECT_TRUE(Lee960(d, fen)) << fen;
    CSort sort(d, modoBusqueda);
    return sort.EsValida(jugada);
}

const int a1 = 0, b1 = 1, c1 = 2, d1 = 3, e1 = 4, g1 = 6, h1 = 7;

TEST(EsValida960, CastlingFromTheTable) {
    EXPECT_TRUE(Valida960("rk5r/8/8/8/8/8/8/RK5R w HAha - 0 1", HazEnroque960(b1, a1)));
    EXPECT_TRUE(Valida960("rk5r/8/8/8/8/8/8/RK5R w HAha - 0 1", HazEnroque960(b1, h1)));
    const struct {
        const char* fen;
        u32 jugada;
        const char* motivo;
    } casos[] = {
        {"rk5r/8/8/8/8/8/8/RK5R w Aha - 0 1", HazEnroque960(b1, h1), "right lost"},
        {"rk5r/8/8/8/8/8/8/RK4NR w HAha - 0 1", HazEnroque960(b1, h1), "path blocked"},
        {"1r2k2r/8/8/8/8/8/8/rR2K2R w HBhb - 0 1", HazEnroque960(e1, b1), "the rook shields its king"},
        {"rk5r/8/8/8/8/8/8/RK5R w HAha - 0 1", HazEnroque960(b1, g1), "no castling rook there"},
        {"rk5r/8/8/8/8/8/8/RK5R w HAha - 0 1", HazJugada(b1, a1, rey, torre, 0, 1), "a capture"},
        {"rk5r/8/8/8/8/8/8/RK5R w HAha - 0 1", HazJugada(b1, d1, rey), "two squares is no castling"},
        {"r3k2r/8/8/8/8/8/8/R3K2R w HAha - 0 1", HazJugada(e1, g1, rey), "standard castling"},
        {"r3k2r/8/8/8/8/8/8/R3K2R w HAha - 0 1", HazJugada(e1, c1, rey), "standard castling"},
        {"rk5r/8/8/8/8/8/8/RK5R b HAha - 0 1", HazEnroque960(b1, a1), "the side not to move"},
        {"rk5r/8/8/8/8/8/2r5/RK5R w HAha - 0 1", HazEnroque960(b1, a1), "c1 attacked"},
    };
    for (const auto& c : casos) EXPECT_FALSE(Valida960(c.fen, c.jugada)) << c.motivo;
    // A standard game refuses the Chess960 word where it would be legal.
    CDiagrama d;
    ASSERT_TRUE(Lee(d, "r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1"));
    CSort sort(d, modoBusqueda);
    EXPECT_FALSE(sort.EsValida(HazEnroque960(e1, h1)));
}

// Every generated move of the data file's positions passes the check (but en
// passant, which the table never hands over), and a word that passes is a
// generated move or a king step, made and unmade without harm.
TEST(EsValida960, AcceptsTheGeneratedMovesAndLittleElse) {
    const std::vector<CasoPerft960> casos = LeePerft960();
    ASSERT_FALSE(casos.empty());
    std::vector<u32> palabras;
    for (const CasoPerft960& c : casos) {
        SCOPED_TRACE(c.fen);
        CDiagrama d;
        ASSERT_TRUE(Lee960(d, c.fen));
        const CListaJugadas l = Lista(d);
        for (int i = 0; i < l.n; i++) {
            CJugada w = l.jugadas[i];
            CSort sort(d, modoBusqueda);
            EXPECT_EQ(sort.EsValida(w), !w.desglose.alpaso || EsEnroque960(w)) << Texto(w);
            palabras.push_back(w);
        }
    }
    std::mt19937 azar(960);
    const size_t generadas = palabras.size();
    for (size_t i = 0; i < generadas; i++) palabras.push_back(palabras[i] ^ (1u << (azar() % kBitPeso)));
    const u32 sinJaque = kMascaraJugada & ~kMascaraJaque;
    for (const CasoPerft960& c : casos) {
        SCOPED_TRACE(c.fen);
        CDiagrama d;
        ASSERT_TRUE(Lee960(d, c.fen));
        const CListaJugadas l = Lista(d);
        const std::string antes = Fen(d);
        for (u32 w : palabras) {
            CSort sort(d, modoBusqueda);
            if (!sort.EsValida(w)) continue;
            const CDesglose& j = CJugada(w).desglose;
            bool generada = false;
            for (int i = 0; i < l.n; i++) generada |= (l.jugadas[i] & sinJaque) == (w & sinJaque);
            const bool pasoDeRey = j.pieza == rey && !j.alpaso && Distancia(j.desde, j.hasta) == 1;
            ASSERT_TRUE(generada || pasoDeRey) << Texto(w) << " " << std::hex << w;
            if (j.captura == rey) continue;
            const CEstadoPrevio estado = d.Estado();
            d.Mueve(CJugada(w));
            d.DesMueve(CJugada(w), estado);
            ASSERT_EQ(Fen(d), antes);
        }
    }
}

TEST(MueveTexto960, KingTakesRookOrTheKingsOwnSquares) {
    const struct {
        const char* fen;
        const char* texto;
        const char* despues;  // nullptr: refused
    } casos[] = {
        {"rk5r/8/8/8/8/8/8/RK5R w HAha - 0 1", "b1a1", "rk5r/8/8/8/8/8/8/2KR3R b ha - "},
        {"rk5r/8/8/8/8/8/8/RK5R w HAha - 0 1", "b1g1", "rk5r/8/8/8/8/8/8/R4RK1 b ha - "},
        // b1c1 is the king's step, not the castling that also ends on c1.
        {"rk5r/8/8/8/8/8/8/RK5R w HAha - 0 1", "b1c1", "rk5r/8/8/8/8/8/8/R1K4R b ha - "},
        {"rk5r/8/8/8/8/8/8/RK5R b HAha - 0 1", "b8g8", "r4rk1/8/8/8/8/8/8/RK5R w HA - "},
        {"r3k2r/8/8/8/8/8/8/R3K2R w HAha - 0 1", "e1h1", "r3k2r/8/8/8/8/8/8/R4RK1 b ha - "},
        {"r3k2r/8/8/8/8/8/8/R3K2R w HAha - 0 1", "e1g1", "r3k2r/8/8/8/8/8/8/R4RK1 b ha - "},
        {"r3k2r/8/8/8/8/8/8/R3K2R w HAha - 0 1", "e1c1", "r3k2r/8/8/8/8/8/8/2KR3R b ha - "},
        {"r3k2r/8/8/8/8/8/8/R3K2R w HAha - 0 1", "e1g1q", nullptr},
        {"r3k2r/8/8/8/8/8/8/R3K2R w Aha - 0 1", "e1h1", nullptr},
        {"r3k2r/8/8/8/8/8/8/R3K2R w Aha - 0 1", "e1g1", nullptr},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.fen) + " " + c.texto);
        CDiagrama d;
        ASSERT_TRUE(Lee960(d, c.fen));
        const std::string antes = Fen(d);
        EXPECT_EQ(MueveTexto(d, c.texto), c.despues ? 0 : -1);
        EXPECT_EQ(Fen(d), c.despues ? c.despues : antes);
    }
    // Standard chess knows no king taking its rook.
    CDiagrama d;
    ASSERT_TRUE(Lee(d, "r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1"));
    EXPECT_EQ(MueveTexto(d, "e1h1"), -1);
}

// The last ply counts castling without making it: its legality was settled
// by the generator, whatever attacks the rook's square.
TEST(Perft960, CastlingCountsAtTheLastPly) {
    CDiagrama d;
    ASSERT_TRUE(Lee960(d, "4k3/8/8/8/8/8/8/4K2R w H - 0 1"));
    EXPECT_EQ(Perft(d, 1), 15u);
    // A black pawn on g2 attacks h1 and f1, the rook's square and its path.
    ASSERT_TRUE(Lee960(d, "4k3/8/8/8/8/8/6p1/6KR w H - 0 1"));
    EXPECT_EQ(Perft(d, 1), 11u);
}

}  // namespace
