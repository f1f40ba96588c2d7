// Making and unmaking moves: every field and the key restored, the key kept
// equal to a fresh computation, the castling bits, and the checks that end
// the program on an inconsistent board.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "board/bitboard.h"
#include "board_util.h"
#include "reference_movegen.h"

namespace {

// Plays the move, checks the board, unmakes it and checks that everything is back.
void Ida_y_vuelta(CDiagrama& d, u32 j) {
    // Clave runs before the copy and the state are taken, so whatever it changes in the board is
    // in both of them and cannot show up as a difference at the end.
    d.Clave();
    const CDiagrama antes = d;
    // DesMueve needs this state besides the move word, so it has to be taken before Mueve changes
    // the board.
    const CEstadoPrevio estado = d.Estado();
    EXPECT_EQ(d.Mueve(j), 1);
    EXPECT_TRUE(Coherente(d)) << Texto(j);
    EXPECT_EQ(d.ClavePiezas(), ClaveFresca(d)) << Texto(j);
    EXPECT_EQ(d.ColorJuegan, antes.ColorJuegan ^ 1);
    d.DesMueve(j, estado);
    EXPECT_TRUE(MismaPosicion(d, antes)) << Texto(j);
}

// One move and the board it must lead to. The castling bits record what has been lost, not what is
// left: 0 means full rights and 0x3F none.
struct Caso {
    const char* fen;
    const char* jugada;
    // The comparison is exact, so the text ends in the space that Fen writes after the en passant
    // field.
    const char* despues;  // FEN after the move
    // In the rows 0x01 goes with a1, 0x02 with h1, 0x04 with the white king, 0x08 with the black
    // king, 0x10 with a8 and 0x20 with h8. So e1f1 gives 0x01 + 0x02 + 0x04 = 0x07, and a8a1 gives
    // 0x10 + 0x01 = 0x11 because it empties one corner and captures on the other.
    int enroques;         // castling bits after the move
    // A square number, rank times 8 plus file, both from 0: e3 is 2 * 8 + 4 = 20 and e6 is 44. 0
    // means there is no en passant square.
    int en_pasant;
};

// A double push sets the en passant square even when no enemy pawn stands ready to take: e2e4 from
// the start still gives 20. In the b7a8q row the black king has not moved, so 0x08 stays clear,
// yet both black corner bits are set and the FEN shows no right left: 0x37.
const Caso kCasos[] = {
    {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq -", "e2e4",
     "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 ", 0, 20},
    {"rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3", "e7e5",
     "rnbqkbnr/pppp1ppp/8/4p3/4P3/8/PPPP1PPP/RNBQKBNR w KQkq e6 ", 0, 44},
    {"r3k2r/8/8/8/8/8/8/R3K2R w KQkq -", "e1g1", "r3k2r/8/8/8/8/8/8/R4RK1 b kq - ", 0x07, 0},
    {"r3k2r/8/8/8/8/8/8/R3K2R w KQkq -", "e1c1", "r3k2r/8/8/8/8/8/8/2KR3R b kq - ", 0x07, 0},
    {"r3k2r/8/8/8/8/8/8/R3K2R b KQkq -", "e8g8", "r4rk1/8/8/8/8/8/8/R3K2R w KQ - ", 0x38, 0},
    {"r3k2r/8/8/8/8/8/8/R3K2R b KQkq -", "e8c8", "2kr3r/8/8/8/8/8/8/R3K2R w KQ - ", 0x38, 0},
    {"r3k2r/8/8/8/8/8/8/R3K2R w KQkq -", "e1f1", "r3k2r/8/8/8/8/8/8/R4K1R b kq - ", 0x07, 0},
    {"r3k2r/8/8/8/8/8/8/R3K2R w KQkq -", "h1g1", "r3k2r/8/8/8/8/8/8/R3K1R1 b Qkq - ", 0x02, 0},
    {"r3k2r/8/8/8/8/8/8/R3K2R w KQkq -", "a1b1", "r3k2r/8/8/8/8/8/8/1R2K2R b Kkq - ", 0x01, 0},
    {"r3k2r/8/8/8/8/8/8/R3K2R b KQkq -", "a8a1", "4k2r/8/8/8/8/8/8/r3K2R w Kk - ", 0x11, 0},
    {"r3k2r/8/8/8/8/8/8/R3K2R b KQkq -", "h8h1", "r3k3/8/8/8/8/8/8/R3K2r w Qq - ", 0x22, 0},
    // A white rook taking the rook on h8 loses both h-side rights.
    {"r3k2r/8/8/8/8/8/8/R3K2R w KQkq -", "h1h8", "r3k2R/8/8/8/8/8/8/R3K3 b Qq - ", 0x22, 0},
    // A black bishop takes the rook on h1: the right is gone for good.
    {"r3k2r/8/8/8/8/8/6b1/R3K2R b KQkq -", "g2h1", "r3k2r/8/8/8/8/8/8/R3K2b w Qkq - ", 0x02, 0},
    {"r3k2r/1B6/8/8/8/8/8/R3K2R w KQkq -", "b7a8", "B3k2r/8/8/8/8/8/8/R3K2R b KQk - ", 0x10, 0},
    {"4k3/8/8/2pP4/8/8/8/4K3 w - c6", "d5c6", "4k3/8/2P5/8/8/8/8/4K3 b - - ", 0x3F, 0},
    {"4k3/8/8/8/3pP3/8/8/4K3 b - e3", "d4e3", "4k3/8/8/8/8/4p3/8/4K3 w - - ", 0x3F, 0},
    {"2n1k3/1P6/8/8/8/8/8/4K3 w - -", "b7c8n", "2N1k3/8/8/8/8/8/8/4K3 b - - ", 0x3F, 0},
    {"4k3/8/8/8/8/8/1p6/4K3 b - -", "b2b1q", "4k3/8/8/8/8/8/8/1q2K3 w - - ", 0x3F, 0},
    {"4k3/8/8/8/8/8/p7/1R2K3 b - -", "a2b1r", "4k3/8/8/8/8/8/8/1r2K3 w - - ", 0x3F, 0},
    {"r3k3/1P6/8/8/8/8/8/4K3 w q -", "b7a8q", "Q3k3/8/8/8/8/8/8/4K3 b - - ", 0x37, 0},
    {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq -", "g1f3",
     "rnbqkbnr/pppppppp/8/8/8/5N2/PPPPPPPP/RNBQKB1R b KQkq - ", 0, 0},
};

TEST(Mueve, TrickyMovesAreMadeAndUnmade) {
    for (const Caso& caso : kCasos) {
        CDiagrama d = Tablero(caso.fen);
        // The text is turned into a word on the board before the move, since the captured piece
        // and the en passant flag are read from that position.
        const u32 j = Jugada(d, caso.jugada);
        // The round trip leaves d at its starting position, so the same word can be made again,
        // this time to look at the result.
        Ida_y_vuelta(d, j);
        d.Mueve(j);
        EXPECT_EQ(Fen(d), caso.despues) << caso.jugada;
        EXPECT_EQ(d.enroques, caso.enroques) << caso.jugada;
        EXPECT_EQ(d.en_pasant, caso.en_pasant) << caso.jugada;
    }
}

TEST(Mueve, CastlingDetails) {
    CDiagrama d = Tablero("r3k2r/8/8/8/8/8/8/R3K2R w KQkq -");
    d.Mueve(Jugada(d, "e1g1"));
    // The king lands on g1 (6) and the rook on f1 (5), leaving h1 (7) empty. A square holds colour
    // * 8 + type, and 0 when empty.
    EXPECT_EQ(d.PosReyes[blanco], 6);
    EXPECT_EQ(d.casillas[5], blanco * 8 + torre);
    EXPECT_EQ(d.casillas[7], 0);
    EXPECT_EQ(d.enroques, 0x07);
    d.Mueve(Jugada(d, "e8c8"));
    EXPECT_EQ(d.PosReyes[negro], 58);
    EXPECT_EQ(d.casillas[59], negro * 8 + torre);
    // White's castling set 0x07 and black's adds 0x38, which together make 0x3F.
    EXPECT_EQ(d.enroques, 0x3F);
}

TEST(Mueve, PromotionWithCaptureCounts) {
    CDiagrama d = Tablero("2n1k3/1P6/8/8/8/8/8/4K3 w - -");
    const u32 j = Jugada(d, "b7c8n");
    // From b7 (6 * 8 + 1 = 49) to c8 (7 * 8 + 2 = 58). The first knight is the piece taken, the
    // second the piece promoted to.
    EXPECT_EQ(j, HazJugada(49, 58, peon, caballo, caballo));
    const CEstadoPrevio antes = d.Estado();
    d.Mueve(j);
    // Three counts change in one move: the white pawn goes, a white knight appears and the black
    // knight is taken. The moved piece must not be counted as a pawn on its new square.
    EXPECT_EQ(d.numPiezas[blanco * 8 + peon], 0);
    EXPECT_EQ(d.numPiezas[blanco * 8 + caballo], 1);
    EXPECT_EQ(d.numPiezas[negro * 8 + caballo], 0);
    EXPECT_EQ(d.casillas[58], blanco * 8 + caballo);
    d.DesMueve(j, antes);
    EXPECT_EQ(d.casillas[49], blanco * 8 + peon);
    EXPECT_EQ(d.casillas[58], negro * 8 + caballo);
}

TEST(Mueve, EnPassantDetails) {
    CDiagrama d = Tablero("4k3/8/8/2pP4/8/8/8/4K3 w - c6");
    EXPECT_EQ(d.en_pasant, 42);
    const u32 j = Jugada(d, "d5c6");
    EXPECT_EQ(CJugada(j).desglose.alpaso, 1u);
    const CEstadoPrevio antes = d.Estado();
    d.Mueve(j);
    // The pawn taken stands on c5 (34), not on the destination c6 (42), so make has to clear a
    // third square and unmake has to fill it again while leaving c6 empty.
    EXPECT_EQ(d.casillas[34], 0);
    EXPECT_EQ(d.casillas[42], blanco * 8 + peon);
    d.DesMueve(j, antes);
    EXPECT_EQ(d.casillas[34], negro * 8 + peon);
    EXPECT_EQ(d.casillas[42], 0);
}

TEST(Mueve, TheKeyIsFreshAfterEveryMove) {
    CDiagrama d;
    d.Clave();
    // The game mixes double pushes, quiet moves, a check and captures by pawns, a queen and a
    // knight, so different parts of the key update are exercised one after the other.
    const char* partida[] = {"e2e4", "d7d5", "e4d5", "g8f6", "f1b5", "c7c6", "d5c6", "d8d2", "b1d2", "b7c6"};
    for (const char* m : partida) {
        d.Mueve(Jugada(d, m));
        EXPECT_EQ(d.ClavePiezas(), ClaveFresca(d)) << m;
        EXPECT_TRUE(Coherente(d)) << m;
    }
}

TEST(Mueve, TranspositionsShareTheKey) {
    CDiagrama a, b;
    a.Clave(), b.Clave();
    // The same four knight moves in two orders. No pawn moves and no right is lost, so the final
    // positions agree in every part and the keys must too.
    for (const char* m : {"g1f3", "g8f6", "b1c3", "b8c6"}) a.Mueve(Jugada(a, m));
    for (const char* m : {"b1c3", "b8c6", "g1f3", "g8f6"}) b.Mueve(Jugada(b, m));
    EXPECT_EQ(a.Clave(), b.Clave());
}

TEST(MueveNulo, TwiceRestoresSideAndKey) {
    CDiagrama d = Tablero("rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3");
    d.Clave();
    const CDiagrama antes = d;
    d.MueveNulo();
    EXPECT_EQ(d.ColorJuegan, blanco);
    // The square stays at e3 (20) although white is now to move. No state is saved for a null
    // move, so clearing it would leave the second one unable to bring it back.
    EXPECT_EQ(d.en_pasant, 20);
    EXPECT_EQ(d.ClavePiezas(), ClaveFresca(d));
    d.MueveNulo();
    EXPECT_TRUE(MismaPosicion(d, antes));
}

// Random games from several positions: after each move the board is
// consistent and its key fresh; unwinding the game gives back the start.
TEST(Mueve, RandomGamesUnwindToTheStart) {
    const char* inicios[] = {
        "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq -",
        "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq -",
        "r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq -",
        "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - -",
    };
    // The fixed seed makes each run play the same games, while sharing one generator across the
    // calls lets the games differ from each other.
    std::mt19937 rng(99);
    for (const char* fen : inicios) {
        CDiagrama inicio = Tablero(fen);
        inicio.Clave();
        for (int game = 0; game < 60; game++) ASSERT_TRUE(RandomGameUnwinds(inicio, rng, 120, false, nullptr)) << fen;
    }
}

// Leaf counts known for standard chess; the capture on a corner square that
// takes the castling right away matters in the second and third positions.
TEST(Mueve, PerftAgreesWithStandardChess) {
    struct P {
        const char* fen;
        int depth;
        long nodes;
    };
    const P casos[] = {
        {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq -", 3, 8902},
        {"r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq -", 3, 97862},
        {"r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq -", 3, 9467},
        {"8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - -", 4, 43238},
        {"rnbq1k1r/pp1Pbppp/2p5/8/2B5/8/PPP1NnPP/RNBQK2R w KQ -", 3, 62379},
        {"r4rk1/1pp1qppp/p1np1n2/2b1p1B1/2B1P1b1/P1NP1N2/1PP1QPPP/R4RK1 w - -", 3, 89890},
    };
    for (const P& p : casos) {
        CDiagrama d = Tablero(p.fen);
        d.Clave();
        const CDiagrama antes = d;
        // The moves come from the reference generator and are played with Mueve and DesMueve, so a
        // wrong count can have its cause in the generator, in make and unmake, or in the attack
        // test.
        const long n = Perft(d, p.depth);
        EXPECT_EQ(n, p.nodes) << p.fen;
        EXPECT_TRUE(MismaPosicion(d, antes));
    }
}

// The right is lost with the rook, not with the empty corner: another rook arriving on h1 must not
// revive it. The a1 rook makes the trip by b1, b2 and h2 while the bishop steps out of its way.
TEST(Mueve, ARookBackOnItsCornerCannotCastle) {
    CDiagrama d = Tablero("r3k2r/8/8/8/8/8/6b1/R3K2R b KQkq -");
    d.Mueve(Jugada(d, "g2h1"));                 // the bishop takes the rook
    d.Mueve(Jugada(d, "a1b1"));
    d.Mueve(Jugada(d, "h1g2"));
    d.Mueve(Jugada(d, "b1b2"));
    d.Mueve(Jugada(d, "g2h3"));
    d.Mueve(Jugada(d, "b2h2"));
    d.Mueve(Jugada(d, "h3g4"));
    d.Mueve(Jugada(d, "h2h1"));                 // a rook is back on h1
    EXPECT_NE(d.enroques & 0x02, 0);
    EXPECT_EQ(Fen(d).find(" K"), std::string::npos);
    // Black has to move first, because Pseudolegales works for the side to move. With the bishop
    // on h5, f1 and g1 are empty and unattacked and the king is not in check, so only the lost
    // right can keep e1g1 out.
    d.Mueve(Jugada(d, "g4h5"));
    for (u32 j : Pseudolegales(d)) EXPECT_NE(j, HazJugada(4, 6, rey)) << "e1g1 is generated";
}

// --- the checks ---------------------------------------------------------------

class Comprobaciones : public ::testing::Test {
protected:
    // In this style each death statement runs in a child process that executes the test program
    // again. What a statement does to the board is lost with the child, so the next check in the
    // same test finds d unchanged.
    void SetUp() override { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
};

TEST_F(Comprobaciones, MueveChecksItsEntry) {
    CDiagrama d;
    // The pattern is matched against the error output: the source name, the function signature and
    // the text of the failed condition. The backslashes keep brackets and bars from being read as
    // regular expression syntax.
    EXPECT_DEATH(d.Mueve(HazJugada(12, 28, ninguna)), "Diagrama.*int CDiagrama::Mueve\\(const CJugada&\\).*Pieza != ninguna");
    EXPECT_DEATH(d.Mueve(HazJugada(12, 28, peon, rey)), "Diagrama.*Mueve.*captura != rey");
    EXPECT_DEATH(
        {
            d.ColorJuegan = 2;
            d.Mueve(HazJugada(12, 28, peon));
        },
        "Diagrama.*Mueve.*ColorJuegan == blanco \\|\\| ColorJuegan == negro");
    EXPECT_DEATH(
        {
            d.en_pasant = 64;
            d.Mueve(HazJugada(12, 28, peon));
        },
        "Diagrama.*Mueve.*en_pasant < 64");
    // Square 59 is d8, where the black queen stands at the start; the white case below uses d1 (3)
    // in the same way.
    EXPECT_DEATH(
        {
            d.PosReyes[negro] = 59;
            d.Mueve(HazJugada(12, 28, peon));
        },
        "Diagrama.*Mueve.*board\\(PosReyes\\[negro\\]\\) == rey");
    EXPECT_DEATH(
        {
            d.PosReyes[blanco] = 3;
            d.Mueve(HazJugada(12, 28, peon));
        },
        "Diagrama.*Mueve.*board\\(PosReyes\\[blanco\\]\\) == rey");
}

TEST_F(Comprobaciones, DesMueveAndGetHash) {
    CDiagrama d;
    const CEstadoPrevio estado = d.Estado();
    EXPECT_DEATH(d.DesMueve(CJugada(HazJugada(12, 28, peon, rey)), estado),
                 "Diagrama.*void CDiagrama::DesMueve\\(const CJugada&, const CEstadoPrevio&\\)"
                 ".*j.desglose.captura != rey");
    EXPECT_DEATH(
        {
            d.en_pasant = 70;
            d.Clave();
        },
        "Diagrama.*u64 CDiagrama::Clave\\(\\).*en_pasant < 64");
    // The move itself is sound and the field is spoiled only afterwards, so the program has to end
    // in DesMueve. The value 64 is in the board, not in estado, so the check must see the field
    // before it is put back.
    EXPECT_DEATH(
        {
            d.Mueve(HazJugada(12, 28, peon));
            d.en_pasant = 64;
            d.DesMueve(HazJugada(12, 28, peon), estado);
        },
        "Diagrama.*DesMueve.*en_pasant < 64");
    // The exit checks: a king square that no longer holds a king.
    EXPECT_DEATH(
        {
            d.Mueve(HazJugada(12, 28, peon));
            d.PosReyes[negro] = 59;
            d.DesMueve(CJugada(HazJugada(12, 28, peon)), estado);
        },
        "Diagrama.*void CDiagrama::DesMueve\\(const CJugada&, const CEstadoPrevio&\\)"
        ".*board\\(PosReyes\\[negro\\]\\) == rey");
}

// The word names a real piece and captures no king, so it passes those entry checks and the
// program ends on the look at the from-square after the move.
TEST_F(Comprobaciones, MueveChecksItsExit) {
    CDiagrama d;
    // A word whose squares agree: from e2 to e2 leaves e2 occupied.
    EXPECT_DEATH(d.Mueve(HazJugada(12, 12, peon)), "Diagrama.*Mueve.*board\\(f\\) == ninguna");
}

}  // namespace
