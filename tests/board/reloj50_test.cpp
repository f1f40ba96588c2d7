// The halfmove clock: read from the FEN's fifth field, counted on by every
// move but a capture or a pawn move, put back by the unmake with its state,
// and left alone by the null move.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "board_util.h"

namespace {

TEST(Reloj50, ReadFromTheFifthField) {
    const std::string kBoard = "4k3/8/8/8/8/8/8/4K2R w K -";
    const struct {
        std::string fen;
        int reloj;
    } casos[] = {
        {kBoard + " 99 57", 99},
        {kBoard + " 0 1", 0},
        {kBoard + " 12", 12},               // no move number
        {kBoard, 0},                        // no counters at all
        {kBoard + " - -", 0},               // written as absent
        {kBoard + " bm Rh8+; id 7;", 0},    // an EPD's operations
        {kBoard + " 9999 1", kMaxReloj50},
        {kBoard + " 10000 1", kMaxReloj50},  // saturates, never wraps
        {kBoard + " " + std::string(40, '9') + " 1", kMaxReloj50},
        {"4k3/8/8/8/4P3/8/8/4K3 b - e3 37 80", 37},  // after an en-passant square
    };
    for (const auto& c : casos) {
        CDiagrama d;
        d.FijaReloj50(5);
        ASSERT_EQ(d.LeeFen(c.fen.c_str()), 1) << c.fen;
        EXPECT_EQ(d.Reloj50(), c.reloj) << c.fen;
        // Mirrored, the clock is the same; written, the text keeps its four fields.
        CDiagrama espejo;
        ASSERT_EQ(espejo.LeeFen(c.fen.c_str(), 1), 1) << c.fen;
        EXPECT_EQ(espejo.Reloj50(), c.reloj) << c.fen;
        const std::string escrito = Fen(d);
        EXPECT_EQ(std::count(escrito.begin(), escrito.end(), ' '), 4) << escrito;
    }

    // A refused text leaves the clock as it was.
    CDiagrama d = Tablero("4k3/8/8/8/8/8/8/4K3 w - - 61 90");
    const CDiagrama antes = d;
    EXPECT_EQ(d.LeeFen("4k3/8/8/8/8/8/8/8 w - - 12 1"), 0);
    EXPECT_EQ(d.Reloj50(), 61);
    EXPECT_TRUE(MismaPosicion(d, antes));
}

// From a clock of 41, each kind of move: a capture or a pawn move starts it
// again, every other move (castling too) counts one on; the unmake with the
// state taken before gives back the whole board, clock included.
TEST(Reloj50, CountedByTheMakeAndPutBackByTheUnmake) {
    const struct {
        const char* fen;
        const char* jugada;
        int despues;
        bool ajedrez960;
    } casos[] = {
        {"r3k2r/pppq1ppp/8/3p4/4P3/5N2/PPP2PPP/R3K2R w KQkq - 41 20", "f3g5", 42, false},   // a knight
        {"r3k2r/pppq1ppp/8/3p4/4P3/5N2/PPP2PPP/R3K2R w KQkq - 41 20", "a1d1", 42, false},   // a rook
        {"r3k2r/pppq1ppp/8/3p4/4P3/5N2/PPP2PPP/R3K2R w KQkq - 41 20", "e1f1", 42, false},   // the king
        {"r3k2r/pppq1ppp/8/3p4/4P3/5N2/PPP2PPP/R3K2R w KQkq - 41 20", "e1g1", 42, false},   // castling
        {"r3k2r/pppq1ppp/8/3p4/4P3/5N2/PPP2PPP/R3K2R b KQkq - 41 20", "e8c8", 42, false},   // castling long
        {"r3k2r/pppq1ppp/8/3p4/4P3/5N2/PPP2PPP/R3K2R w KQkq - 41 20", "a2a3", 0, false},    // a pawn step
        {"r3k2r/pppq1ppp/8/3p4/4P3/5N2/PPP2PPP/R3K2R w KQkq - 41 20", "a2a4", 0, false},    // a double push
        {"r3k2r/pppq1ppp/8/3p4/4P3/5N2/PPP2PPP/R3K2R w KQkq - 41 20", "e4d5", 0, false},    // a pawn takes
        {"r3k2r/pppq1ppp/8/3p4/4P3/5N2/PPP2PPP/R3K2R b KQkq - 41 20", "d7a4", 42, false},   // a queen
        {"r3k2r/ppp2ppp/8/3q4/8/5N2/PPP2PPP/R3K2R b KQkq - 41 20", "d5f3", 0, false},       // a piece takes
        {"r3k2r/ppp2ppp/8/8/8/5q2/PPP2PPP/R3K2R w KQkq - 41 20", "g2f3", 0, false},         // of the fast path's
        {"4k3/8/8/2pP4/8/8/8/4K3 w - c6 41 20", "d5c6", 0, false},                           // en passant
        {"2n1k3/1P6/8/8/8/8/8/4K3 w - - 41 20", "b7b8q", 0, false},                          // a promotion
        {"2n1k3/1P6/8/8/8/8/8/4K3 w - - 41 20", "b7c8n", 0, false},                          // one that takes
        {"4k3/8/8/8/8/8/3q4/4K3 w - - 41 20", "e1d2", 0, false},                             // the king takes
        {"1r2k1r1/8/8/8/8/8/8/1R2K1R1 w GBgb - 41 20", "e1g1", 42, true},                   // Chess960 castling
        {"1r2k1r1/8/8/8/8/8/8/1R2K1R1 b GBgb - 41 20", "e8b8", 42, true},
    };
    for (const auto& c : casos) {
        CDiagrama d = c.ajedrez960 ? Tablero960(c.fen) : Tablero(c.fen);
        ASSERT_EQ(d.Reloj50(), 41) << c.fen;
        d.Clave();
        const CDiagrama antes = d;
        const CEstadoPrevio estado = d.Estado();
        const u32 j = Jugada(d, c.jugada);
        d.Mueve(j);
        EXPECT_EQ(d.Reloj50(), c.despues) << c.jugada;
        EXPECT_TRUE(Coherente(d)) << c.jugada;
        d.DesMueve(CJugada(j), estado);
        EXPECT_TRUE(MismaPosicion(d, antes)) << c.jugada;
    }
}

TEST(Reloj50, TheNullMoveLeavesIt) {
    CDiagrama d = Tablero("4k3/8/8/8/8/8/8/4K2R w K - 57 70");
    d.MueveNulo();
    EXPECT_EQ(d.Reloj50(), 57);
    d.MueveNulo();
    EXPECT_EQ(d.Reloj50(), 57);
}

}  // namespace
