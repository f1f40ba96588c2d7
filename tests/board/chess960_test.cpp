// Chess960 on the board: the castling field read as Shredder-FEN or X-FEN and
// written as Shredder-FEN, the refused rights, castling made and unmade with
// every field and the key kept, and the rights a rook's move takes away.
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <vector>

#include "board_util.h"
#include "reference_movegen.h"

namespace {

TEST(LeeFen960, ShredderAndXFenNameTheRooks) {
    struct Caso {
        const char* fen;
        const char* torres;  // white short, white long, black short, black long; "--" without the right
        const char* escrito;
    } casos[] = {
        {"rkrnnqbb/pppppppp/8/8/8/8/PPPPPPPP/RKRNNQBB w CAca - 0 1", "c1a1c8a8", "CAca"},
        {"rkrnnqbb/pppppppp/8/8/8/8/PPPPPPPP/RKRNNQBB w KQkq - 0 1", "c1a1c8a8", "CAca"},
        {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", "h1a1h8a8", "HAha"},
        // X-FEN's K is the outermost rook; a letter names the inner one.
        {"4k3/8/8/8/8/8/8/4K1RR w K - 0 1", "h1------", "H"},
        {"4k3/8/8/8/8/8/8/4K1RR w G - 0 1", "g1------", "G"},
        {"1r2k1r1/8/8/8/8/8/8/1R2K1R1 w KBgq - 0 1", "g1b1g8b8", "GBgb"},
        {"rk5r/8/8/8/8/8/8/RK5R b ha - 0 1", "----h8a8", "ha"},
        {"rk5r/8/8/8/8/8/8/RK5R w - - 0 1", "--------", "-"},
        // Letters that name no right are skipped, as in standard chess.
        {"rk5r/8/8/8/8/8/8/RK5R w HXa - 0 1", "h1----a8", "Ha"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.fen);
        const CDiagrama d = Tablero960(c.fen);
        const int orden[4][2] = {{blanco, ladoCorto}, {blanco, ladoLargo}, {negro, ladoCorto}, {negro, ladoLargo}};
        for (int i = 0; i < 4; i++) {
            const std::string nombre(c.torres + 2 * i, 2);
            const int color = orden[i][0], lado = orden[i][1];
            EXPECT_EQ(d.TieneEnroque(color, lado), nombre != "--") << i;
            if (nombre != "--") {
                EXPECT_EQ(d.TorreEnroque(color, lado), Casilla(nombre.c_str())) << i;
            }
        }
        const std::string fen = Fen(d);
        EXPECT_EQ(fen.substr(fen.find(' ') + 3), std::string(c.escrito) + " - ");
        EXPECT_TRUE(Coherente(d));
        // Written and read back, the board is the same.
        EXPECT_TRUE(MismaPosicion(Tablero960(fen.c_str()), d));
    }
}

TEST(LeeFen960, RookSquaresSetTheRookBits) {
    const CDiagrama d = Tablero960("1r2k1r1/8/8/8/8/8/8/1R2K1R1 w GBgb - 0 1");
    for (int s = 0; s < 64; s++) {
        const int esperado = s == Casilla("b1")   ? 0x01
                             : s == Casilla("g1") ? 0x02
                             : s == Casilla("b8") ? 0x10
                             : s == Casilla("g8") ? 0x20
                                                  : 0;
        EXPECT_EQ(d.BitTorre(s), esperado) << s;
    }
    EXPECT_EQ(d.enroques, 0);
    // Standard chess keeps the corners, and has no castling with these rooks.
    CDiagrama e;
    EXPECT_EQ(e.LeeFen("1r2k1r1/8/8/8/8/8/8/1R2K1R1 w GBgb - 0 1"), 0);
    EXPECT_EQ(e.BitTorre(0), 0x01);
    EXPECT_EQ(e.BitTorre(63), 0x20);
}

TEST(LeeFen960, MirrorModeTurnsTheRights) {
    CDiagrama d;
    d.ajedrez960 = true;
    ASSERT_EQ(d.LeeFen("4k2r/8/8/8/8/8/8/RK5R w Hh - 0 1", 1), 1);
    EXPECT_EQ(Fen(d), "rk5r/8/8/8/8/8/8/4K2R b Hh - ");
}

// A right its rook or king cannot stand behind is refused, and the board
// keeps what it had; standard chess takes the texts whose letters are its own
// rights or name its corners, and refuses the rest.
TEST(LeeFen960, RightsWithoutTheirRookAreRefused) {
    const struct {
        const char* fen;
        const char* motivo;
        bool estandar;
    } casos[] = {
        {"4k3/8/8/8/8/8/8/4K2R w G - 0 1", "without its rook", false},
        {"4k3/8/8/8/8/8/8/R3K3 w K - 0 1", "without its rook", true},
        {"4k3/8/8/8/8/8/8/4K2R w Q - 0 1", "without its rook", true},
        {"4k3/8/8/8/8/8/8/R3K2R w E - 0 1", "without its rook", false},  // the king's own file
        {"r3k3/8/8/8/8/8/8/R3K3 w h - 0 1", "without its rook", true},   // black's letter, white's rook
        {"4k3/8/8/8/8/8/8/R3K1r1 w G - 0 1", "without its rook", false},  // an enemy rook
        {"4k3/8/8/8/8/8/4K3/R6R w A - 0 1", "king on the first rank", false},
        {"4k3/8/8/8/8/8/8/4K1RR w GH - 0 1", "two castling rooks", false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.fen);
        CDiagrama d = Tablero960("rk5r/8/8/8/8/8/8/RK5R w HAha - 0 1");
        d.Clave();
        const CDiagrama antes = d;
        const char* motivo = nullptr;
        EXPECT_EQ(d.LeeFen(c.fen, 0, &motivo), 0);
        ASSERT_NE(motivo, nullptr);
        EXPECT_NE(std::string(motivo).find(c.motivo), std::string::npos) << motivo;
        EXPECT_EQ(memcmp(static_cast<const void*>(&d), static_cast<const void*>(&antes), sizeof d), 0);
        CDiagrama estandar;
        EXPECT_EQ(estandar.LeeFen(c.fen), c.estandar ? 1 : 0);
    }
}

// --- make and unmake -----------------------------------------------------------

// Plays the move, checks the board, unmakes it and checks that everything is back.
void IdaYVuelta(CDiagrama& d, u32 j) {
    d.Clave();
    const CDiagrama antes = d;
    const CEstadoPrevio estado = d.Estado();
    d.Mueve(j);
    EXPECT_TRUE(Coherente(d)) << Texto(j);
    EXPECT_EQ(d.ClavePiezas(), ClaveFresca(d)) << Texto(j);
    d.DesMueve(j, estado);
    EXPECT_TRUE(MismaPosicion(d, antes)) << Texto(j);
}

TEST(Mueve960, CastlingFromEveryStartOfKingAndRook) {
    const struct {
        const char* fen;
        const char* jugada;
        const char* despues;
        int enroques;
    } casos[] = {
        {"rk5r/8/8/8/8/8/8/RK5R w HAha - 0 1", "b1a1", "rk5r/8/8/8/8/8/8/2KR3R b ha - ", 0x07},
        {"rk5r/8/8/8/8/8/8/RK5R w HAha - 0 1", "b1h1", "rk5r/8/8/8/8/8/8/R4RK1 b ha - ", 0x07},
        // The king already on its destination, or the rook on its own.
        {"r5kr/8/8/8/8/8/8/R5KR w HAha - 0 1", "g1h1", "r5kr/8/8/8/8/8/8/R4RK1 b ha - ", 0x07},
        {"4k3/8/8/8/8/8/8/R1K5 w A - 0 1", "c1a1", "4k3/8/8/8/8/8/8/2KR4 b - - ", 0x3F},
        {"4k3/8/8/8/8/8/8/4KR2 w F - 0 1", "e1f1", "4k3/8/8/8/8/8/8/5RK1 b - - ", 0x3F},
        // King and rook change places.
        {"r4kr1/8/8/8/8/8/8/R4KR1 w GAga - 0 1", "f1g1", "r4kr1/8/8/8/8/8/8/R4RK1 b ga - ", 0x07},
        {"2rk3r/8/8/8/8/8/8/2RK3R w HChc - 0 1", "d1c1", "2rk3r/8/8/8/8/8/8/2KR3R b hc - ", 0x07},
        {"2rk3r/8/8/8/8/8/8/2RK3R b HChc - 0 1", "d8h8", "2r2rk1/8/8/8/8/8/8/2RK3R w HC - ", 0x38},
        {"2rk3r/8/8/8/8/8/8/2RK3R b HChc - 0 1", "d8c8", "2kr3r/8/8/8/8/8/8/2RK3R w HC - ", 0x38},
        // The standard set-up castles as the king taking its rook too.
        {"r3k2r/8/8/8/8/8/8/R3K2R w HAha - 0 1", "e1h1", "r3k2r/8/8/8/8/8/8/R4RK1 b ha - ", 0x07},
        // A rook leaving a castling square, or taken on one.
        {"1r2k1r1/8/8/8/8/8/8/1R2K1R1 w GBgb - 0 1", "b1b2", "1r2k1r1/8/8/8/8/8/1R6/4K1R1 b Ggb - ", 0x01},
        {"1r2k1r1/8/8/8/8/8/8/1R2K1R1 w GBgb - 0 1", "g1g8", "1r2k1R1/8/8/8/8/8/8/1R2K3 b Bb - ", 0x22},
        {"1r2k1r1/8/8/8/8/8/8/1R2K1R1 w GBgb - 0 1", "e1d1", "1r2k1r1/8/8/8/8/8/8/1R1K2R1 b gb - ", 0x07},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.fen) + " " + c.jugada);
        CDiagrama d = Tablero960(c.fen);
        const u32 j = Jugada(d, c.jugada);
        EXPECT_EQ(Texto(j), c.jugada);
        IdaYVuelta(d, j);
        d.Mueve(j);
        EXPECT_EQ(Fen(d), c.despues);
        EXPECT_EQ(d.enroques, c.enroques);
        EXPECT_EQ(d.en_pasant, 0);
    }
}

// Random games from Chess960 start positions: after each move the board is
// consistent and its key fresh; unwinding the game gives back the start.
TEST(Mueve960, RandomGamesUnwindToTheStart) {
    const char* inicios[] = {
        "bbqnnrkr/pppppppp/8/8/8/8/PPPPPPPP/BBQNNRKR w HFhf - 0 1",
        "rkrnnqbb/pppppppp/8/8/8/8/PPPPPPPP/RKRNNQBB w CAca - 0 1",
        "nbbnrkrq/pppppppp/8/8/8/8/PPPPPPPP/NBBNRKRQ w GEge - 0 1",
        "1r2k1r1/8/8/8/8/8/8/1R2K1R1 w GBgb - 0 1",
        "rk5r/8/8/8/8/8/8/RK5R w HAha - 0 1",
    };
    std::mt19937 rng(960);
    int enroques = 0;
    for (const char* fen : inicios) {
        CDiagrama inicio = Tablero960(fen);
        inicio.Clave();
        for (int game = 0; game < 60; game++) ASSERT_TRUE(RandomGameUnwinds(inicio, rng, 120, true, &enroques)) << fen;
    }
    EXPECT_GT(enroques, 100);
}

// Leaf counts of stockfish's "go perft" with UCI_Chess960, reached with the
// board tests' own generator: castling through, onto and beside occupied and
// attacked squares.
TEST(Mueve960, PerftAgreesWithStockfish) {
    const struct {
        const char* fen;
        int depth;
        long nodes;
    } casos[] = {
        {"bqnb1rkr/pp3ppp/3ppn2/2p5/5P2/P2P4/NPP1P1PP/BQ1BNRKR w HFhf - 2 9", 3, 12189},
        {"1r2k2r/8/8/8/8/8/8/rR2K2R w HBhb - 0 1", 3, 11115},
        {"r4kr1/8/8/8/8/8/8/R4KR1 w GAga - 0 1", 3, 9927},
        {"2rk3r/8/8/8/8/8/8/2RK3R w HChc - 0 1", 3, 9924},
        {"4k3/8/8/8/8/8/8/RR2K3 w B - 0 1", 4, 14954},
        {"4k3/8/8/8/8/8/6p1/4K2R w H - 0 1", 4, 16295},
        {"1r2k1r1/8/8/8/8/8/8/1R2K1R1 w GBgb - 0 1", 3, 12297},
    };
    for (const auto& c : casos) {
        CDiagrama d = Tablero960(c.fen);
        d.Clave();
        const CDiagrama antes = d;
        EXPECT_EQ(Perft(d, c.depth), c.nodes) << c.fen;
        EXPECT_TRUE(MismaPosicion(d, antes));
    }
}

}  // namespace
