// The board after construction, FEN reading (both modes), writing, the
// refused texts and the position key.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "board/psq.h"
#include "board/zobrist.h"
#include "board_util.h"

namespace {

const char* const kInicial = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - ";

TEST(Diagrama, AfterConstruction) {
    CDiagrama d;
    EXPECT_EQ(d.ColorJuegan, blanco);
    EXPECT_EQ(d.enroques, 0);
    EXPECT_EQ(d.en_pasant, 0);
    EXPECT_EQ(d.PosReyes[blanco], 4);
    EXPECT_EQ(d.PosReyes[negro], 60);
    for (int c = 0; c < 2; c++) {
        EXPECT_EQ(d.numPiezas[c * 8 + peon], 8);
        EXPECT_EQ(d.numPiezas[c * 8 + caballo], 2);
        EXPECT_EQ(d.numPiezas[c * 8 + alfil], 2);
        EXPECT_EQ(d.numPiezas[c * 8 + torre], 2);
        EXPECT_EQ(d.numPiezas[c * 8 + dama], 1);
        EXPECT_EQ(d.numPiezas[c * 8 + rey], 1);
    }
    EXPECT_EQ(d.ClavePiezas(), 0u);
    EXPECT_EQ(Fen(d), kInicial);
    EXPECT_TRUE(Coherente(d));
}

TEST(Diagrama, SquareQueries) {
    CDiagrama d;
    EXPECT_EQ(d.ColorEn(Casilla("e4")), sin_color);
    EXPECT_EQ(d.ColorEn(Casilla("e1")), blanco);
    EXPECT_EQ(d.ColorEn(Casilla("e8")), negro);
    EXPECT_EQ(d.TipoEn(Casilla("d1")), dama);
    EXPECT_EQ(d.TipoEn(Casilla("d4")), ninguna);
    EXPECT_EQ(d.board(Casilla("d8")), negro * 8 + dama);
    EXPECT_EQ(d.CuentaPiezas(blanco), 7);
    EXPECT_EQ(d.CuentaPiezasJuegan(), 7);
    CDiagrama p = Tablero("4k3/pppppppp/8/8/8/8/PPPPPPPP/4K3 w - -");
    EXPECT_EQ(p.CuentaPiezas(blanco), 0);
    EXPECT_EQ(p.CuentaPiezas(negro), 0);
}

// Every field is the position's, so the start position read over any other
// leaves the board byte for byte as a new one.
TEST(Diagrama, PosicionInicialResetsEveryField) {
    CDiagrama d = Tablero("r3k2r/8/8/3pP3/8/8/8/R3K2R b KQkq d6");
    d.Clave();
    d.PosicionInicial();
    const CDiagrama nuevo;
    EXPECT_EQ(memcmp(static_cast<const void*>(&d), static_cast<const void*>(&nuevo), sizeof d), 0);
    EXPECT_EQ(d.ClavePiezas(), 0u);
    EXPECT_EQ(d.ColorJuegan, blanco);
    EXPECT_EQ(Fen(d), kInicial);
    EXPECT_TRUE(Coherente(d));
}

TEST(LeeFen, StartPositionWithOperations) {
    CDiagrama d = Tablero("4k3/8/8/8/8/8/8/4K3 w - -");
    EXPECT_EQ(d.LeeFen("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - bm 1;id 1;"), 1);
    EXPECT_EQ(Fen(d), kInicial);
    EXPECT_TRUE(MismaPosicion(d, CDiagrama()));
}

TEST(LeeFen, AfterE4) {
    CDiagrama d = Tablero("rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 1");
    EXPECT_EQ(d.ColorJuegan, negro);
    EXPECT_EQ(d.en_pasant, 20);
    EXPECT_EQ(Fen(d), "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 ");
    EXPECT_TRUE(Coherente(d));
}

TEST(LeeFen, CastlingRightsAreTakenAsWritten) {
    CDiagrama d = Tablero("r3k2r/8/8/8/8/8/8/R3K1R1 w KQkq -");
    EXPECT_EQ(d.enroques, 0);
    EXPECT_EQ(Fen(d), "r3k2r/8/8/8/8/8/8/R3K1R1 w Qkq - ");
    CDiagrama e = Tablero("4k3/8/8/8/8/8/8/4K3 b Kq -");
    EXPECT_EQ(e.enroques, 0x21);
    EXPECT_EQ(Fen(e), "4k3/8/8/8/8/8/8/4K3 b - - ");
    CDiagrama g = Tablero("r3k2r/8/8/8/8/8/8/R3K2R w - -");
    EXPECT_EQ(g.enroques, 0x3F);
    CDiagrama h = Tablero("r3k2r/8/8/8/8/8/8/R3K2R w kXq -");
    EXPECT_EQ(h.enroques, 0x07);
    EXPECT_EQ(Fen(h), "r3k2r/8/8/8/8/8/8/R3K2R w kq - ");
}

// Rook files name the same rights where they are the corners of a king on e1
// or e8, as a Chess960 writer gives a standard position ("HAha"); refused
// where they cannot be standard castling (BadTextsAreRefused).
TEST(LeeFen, RookFilesOfTheCornersAreStandardRights) {
    const struct {
        const char* fen;
        int espejo;
        const char* escrito;
    } casos[] = {
        {"r3k2r/8/8/8/8/8/8/R3K2R w HAha -", 0, "r3k2r/8/8/8/8/8/8/R3K2R w KQkq - "},
        {"r3k2r/8/8/8/8/8/8/R3K2R w Ah -", 0, "r3k2r/8/8/8/8/8/8/R3K2R w Qk - "},
        {"r3k2r/8/8/8/8/8/8/R3K2R b HqkA -", 0, "r3k2r/8/8/8/8/8/8/R3K2R b KQkq - "},
        {"r3k2r/8/8/8/8/8/8/R3K2R w Ha -", 1, "r3k2r/8/8/8/8/8/8/R3K2R b Qk - "},
        {"4k3/8/8/8/8/8/8/4K2R w H -", 0, "4k3/8/8/8/8/8/8/4K2R w K - "},
        // Without its rook a file letter is as void as the letter it stands for.
        {"4k3/8/8/8/8/8/8/4K2R w HA -", 0, "4k3/8/8/8/8/8/8/4K2R w K - "},
    };
    for (const auto& c : casos) {
        CDiagrama d;
        const char* why = nullptr;
        ASSERT_EQ(d.LeeFen(c.fen, c.espejo, &why), 1) << c.fen << ": " << (why ? why : "");
        EXPECT_EQ(Fen(d), c.escrito) << c.fen;
        EXPECT_TRUE(Coherente(d)) << c.fen;
    }
    // What a Chess960 board writes of a standard position reads back as it.
    const CDiagrama nueve = Tablero960("r3k2r/8/8/8/8/8/8/R3K2R b KQkq -");
    ASSERT_EQ(Fen(nueve), "r3k2r/8/8/8/8/8/8/R3K2R b HAha - ");
    CDiagrama d;
    ASSERT_EQ(d.LeeFen(Fen(nueve).c_str()), 1);
    EXPECT_EQ(Fen(d), "r3k2r/8/8/8/8/8/8/R3K2R b KQkq - ");
    EXPECT_EQ(d.enroques, nueve.enroques);
    for (int c = blanco; c <= negro; c++)
        for (int lado = ladoLargo; lado <= ladoCorto; lado++)
            EXPECT_EQ(d.TorreEnroque(c, lado), nueve.TorreEnroque(c, lado)) << c << lado;
    for (int s = 0; s < 64; s++) EXPECT_EQ(d.BitTorre(s), nueve.BitTorre(s)) << s;
}

TEST(LeeFen, OtherSideLetterKeepsTheSide) {
    CDiagrama d = Tablero("4k3/8/8/8/8/8/8/4K3 b - -");
    EXPECT_EQ(d.LeeFen("4k3/8/8/8/8/8/8/K7 x - -"), 1);
    EXPECT_EQ(d.ColorJuegan, negro);
    EXPECT_EQ(d.LeeFen("4k3/8/8/8/8/8/8/K7 w - -"), 1);
    EXPECT_EQ(d.LeeFen("4k3/8/8/8/8/8/8/4K3 ? - -"), 1);
    EXPECT_EQ(d.ColorJuegan, blanco);
    // Black in check: refused with the side kept white, taken with it black.
    EXPECT_EQ(d.LeeFen("4k3/8/8/8/8/8/8/4R1K1"), 0);
    EXPECT_EQ(d.LeeFen("4k3/8/8/8/8/8/8/4K3 b - -"), 1);
    EXPECT_EQ(d.LeeFen("4k3/8/8/8/8/8/8/4R1K1"), 1);
    EXPECT_EQ(d.ColorJuegan, negro);
}

TEST(LeeFen, SkippedPlacementCharacters) {
    CDiagrama d = Tablero("4kx3/8/8/08/8/8/8/4K39 w - -");
    EXPECT_EQ(Fen(d), "4k3/8/8/8/8/8/8/4K3 w - - ");
    EXPECT_TRUE(Coherente(d));
}

TEST(LeeFen, MirrorMode) {
    CDiagrama d;
    EXPECT_EQ(d.LeeFen("rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b Kq e3", 1), 1);
    EXPECT_EQ(Fen(d), "rnbqkbnr/pppp1ppp/8/4p3/8/8/PPPPPPPP/RNBQKBNR w Qk e6 ");
    EXPECT_EQ(d.en_pasant, 44);
    EXPECT_TRUE(Coherente(d));
}

// The sums are the table's values of the pieces read, whatever the table holds.
TEST(LeeFen, SumsTheTableValuesOfThePieces) {
    auto T = [](int fase, int color, int kind, int sq) { return int(tablaPosicional[fase][color * 7 + kind][sq]); };
    CDiagrama e = Tablero("4k3/8/8/8/3B4/8/8/4K3 w - -");
    for (int fase = 0; fase < 2; fase++) {
        const int suma = T(fase, blanco, rey, 4) + T(fase, negro, rey, 60) + T(fase, blanco, alfil, 27);
        EXPECT_NE(suma, 0);
        EXPECT_EQ(fase == 0 ? e.pstApertura : e.pstFinal, suma);
    }
    EXPECT_TRUE(Coherente(e));
}

TEST(LeeFen, MissingFieldsAtTheEndAreAbsent) {
    CDiagrama d = Tablero("4k3/8/8/8/8/8/8/4K3 b - -");
    EXPECT_EQ(d.LeeFen("r3k2r/8/8/8/8/8/8/R3K2R"), 1);
    EXPECT_EQ(d.ColorJuegan, negro);
    EXPECT_EQ(d.enroques, 0x3F);
    EXPECT_EQ(d.en_pasant, 0);
    EXPECT_EQ(d.LeeFen("r3k2r/8/8/8/8/8/8/R3K2R w"), 1);
    EXPECT_EQ(d.ColorJuegan, blanco);
    EXPECT_EQ(d.enroques, 0x3F);
    EXPECT_EQ(d.LeeFen("r3k2r/8/8/8/8/8/8/R3K2R w "), 1);
    EXPECT_EQ(d.enroques, 0x3F);
    EXPECT_EQ(d.LeeFen("r3k2r/8/8/8/8/8/8/R3K2R b KQ"), 1);
    EXPECT_EQ(d.enroques, 0x38);
    EXPECT_EQ(d.en_pasant, 0);
    EXPECT_EQ(d.LeeFen("r3k2r/8/8/8/8/8/8/R3K2R b KQ   "), 1);
    EXPECT_EQ(d.en_pasant, 0);
    EXPECT_EQ(d.LeeFen("r3k2r/8/8/8/8/8/8/R3K2R b KQ e"), 1);
    EXPECT_EQ(d.en_pasant, 0);
    EXPECT_TRUE(Coherente(d));
}

TEST(LeeFen, EnPassantOutsideTheBoardIsNone) {
    CDiagrama d;
    // Two spaces before the castling field: the castling letters are read as a square.
    EXPECT_EQ(d.LeeFen("4k3/8/8/8/8/8/8/4K3 w  KQkq -"), 1);
    EXPECT_EQ(d.en_pasant, 0);
    EXPECT_EQ(d.LeeFen("4k3/8/8/8/8/8/8/4K3 w - z9"), 1);
    EXPECT_EQ(d.en_pasant, 0);
    EXPECT_EQ(d.LeeFen("4k3/8/8/8/8/8/8/4K3 w - a0"), 1);
    EXPECT_EQ(d.en_pasant, 0);
    EXPECT_EQ(d.LeeFen("4k3/8/8/8/8/8/8/4K3 w - h9"), 1);
    EXPECT_EQ(d.en_pasant, 0);
}

TEST(LeeFen, EnPassantOnTheSixthRankNeedsThePawnBehindIt) {
    CDiagrama d;
    EXPECT_EQ(d.LeeFen("4k3/8/8/3pP3/8/8/8/4K3 w - d6"), 1);
    EXPECT_EQ(d.en_pasant, Casilla("d6"));
    EXPECT_EQ(d.LeeFen("4k3/8/8/4P3/8/8/8/4K3 w - d6"), 1);  // no black pawn on d5
    EXPECT_EQ(d.en_pasant, 0);
    EXPECT_EQ(d.LeeFen("4k3/8/3n4/3pP3/8/8/8/4K3 w - d6"), 1);  // d6 not empty
    EXPECT_EQ(d.en_pasant, 0);
    EXPECT_EQ(d.LeeFen("4k3/8/8/3PP3/8/8/8/4K3 w - d6"), 1);  // the pawn on d5 is white
    EXPECT_EQ(d.en_pasant, 0);
    EXPECT_EQ(d.LeeFen("4k3/8/8/8/3Pp3/8/8/4K3 b - d3"), 1);
    EXPECT_EQ(d.en_pasant, Casilla("d3"));
    EXPECT_EQ(d.LeeFen("4k3/8/8/8/3pp3/8/8/4K3 b - d3"), 1);
    EXPECT_EQ(d.en_pasant, 0);
    // A side letter the reader skips keeps black to move, so d3 is checked for black.
    EXPECT_EQ(d.LeeFen("4k3/8/8/8/4p3/8/8/4K3 x - d3"), 1);
    EXPECT_EQ(d.ColorJuegan, negro);
    EXPECT_EQ(d.en_pasant, 0);
    // Mirror mode checks the mirrored board: e6 with white to move over a black pawn on e5.
    EXPECT_EQ(d.LeeFen("4k3/8/8/8/4P3/8/8/4K3 b - e3", 1), 1);
    EXPECT_EQ(d.ColorJuegan, blanco);
    EXPECT_EQ(d.en_pasant, Casilla("e6"));
    EXPECT_EQ(d.casillas[Casilla("e5")], negro * 8 + peon);
    EXPECT_EQ(d.LeeFen("4k3/8/8/8/8/8/8/4K3 b - e3", 1), 1);  // no pawn behind e6
    EXPECT_EQ(d.en_pasant, 0);
    EXPECT_EQ(d.LeeFen("4k3/8/8/8/4P3/4n3/8/4K3 b - e3", 1), 1);  // e6 holds a white knight
    EXPECT_EQ(d.en_pasant, 0);
    // Squares off the sixth rank of the side to move are kept as written.
    EXPECT_EQ(d.LeeFen("4k3/8/8/8/8/8/8/4K3 w - e3"), 1);
    EXPECT_EQ(d.en_pasant, Casilla("e3"));
}

TEST(LeeFen, RoundTrips) {
    const char* fens[] = {
        "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - ",
        "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - ",
        "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - ",
        "r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq - ",
        "rnbq1k1r/pp1Pbppp/2p5/8/2B5/8/PPP1NnPP/RNBQK2R w KQ - ",
        "r4rk1/1pp1qppp/p1np1n2/2b1p1B1/2B1P1b1/P1NP1N2/1PP1QPPP/R4RK1 w - - ",
        "rnbqkbnr/ppp1p1pp/8/3pPp2/8/8/PPPP1PPP/RNBQKBNR w KQkq f6 ",
        "rnbqkbnr/pppp1ppp/8/8/3Pp3/8/PPP1PPPP/RNBQKBNR b KQkq d3 ",
        "7k/8/8/8/8/8/8/K7 b - - ",
        "QQQQQQQk/QQ6/8/8/8/8/8/K7 b - - ",
    };
    for (const char* fen : fens) {
        CDiagrama d = Tablero(fen);
        EXPECT_EQ(Fen(d), fen);
        EXPECT_TRUE(Coherente(d)) << fen;
        CDiagrama e;
        EXPECT_EQ(e.LeeFen(Fen(d).c_str()), 1);
        EXPECT_TRUE(MismaPosicion(d, e)) << fen;
    }
}

// Rights written without their rook, or lost bit by bit in play: after
// NormalizaEnroques the word, and with it the key, is the one the board's own
// FEN reads back as, whichever way the board got there.
TEST(NormalizaEnroques, GivesTheWordOfTheFenRoundTrip) {
    const struct {
        const char* fen;
        std::vector<const char*> jugadas;
        int palabra;
    } kCasos[] = {
        {"4k3/8/8/8/8/8/8/4K3 b Kq - 0 1", {}, 0x3F},           // no rook for either right
        {"r3k2r/8/8/8/8/8/8/1R2K2R w KQkq - 0 1", {}, 0x01},    // a1 empty
        {"r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1", {}, 0x00},     // every right held
        {"r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1", {"a1a8"}, 0x11},  // a rook taken on its square
        {"r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1", {"a1a2", "a8a7", "a2a1", "a7a8"}, 0x11},
    };
    for (const auto& c : kCasos) {
        CDiagrama d = Tablero(c.fen);
        d.Clave();  // make keeps a key in step only once there is one
        for (const char* m : c.jugadas) d.Mueve(Jugada(d, m));
        d.NormalizaEnroques();
        EXPECT_EQ(d.enroques, c.palabra) << c.fen;
        CDiagrama leido;
        ASSERT_EQ(leido.LeeFen(Fen(d).c_str()), 1) << c.fen;
        EXPECT_EQ(leido.enroques, d.enroques) << c.fen;
        EXPECT_EQ(leido.Clave(), d.Clave()) << c.fen;
        EXPECT_TRUE(Coherente(d)) << c.fen;
    }
}

// A piece on every square, every castling right and an en-passant square:
// the longest text the writer can produce fills the buffer to its last byte.
TEST(EscribeFen, TheLongestTextFillsTheBuffer) {
    CDiagrama d;
    for (int s = 0; s < 64; s++) d.casillas[s] = (s & 1 ? negro : blanco) * 8 + caballo;
    d.casillas[0] = d.casillas[7] = blanco * 8 + torre;
    d.casillas[56] = d.casillas[63] = negro * 8 + torre;
    d.enroques = 0;
    d.en_pasant = 20;
    char fen[kLargoFen];
    EXPECT_EQ(d.EscribeFen(fen), fen);
    EXPECT_EQ(strlen(fen), size_t(kLargoFen - 1));
    EXPECT_EQ(std::string(fen).substr(8 * 8 + 7), " w KQkq e3 ");
}

// Each text is refused as a whole; the board keeps its position and says why.
TEST(LeeFen, BadTextsAreRefused) {
    struct Caso {
        const char* fen;
        const char* motivo;
    };
    const Caso casos[] = {
        {"", "no king"},
        {" w - -", "no king"},
        {"8/8/8/8/8/8/8/8 w - -", "white has no king"},
        {"4k3/8/8/8/8/8/8/8 w - -", "white has no king"},
        {"4K3/8/8/8/8/8/8/8 w - -", "black has no king"},
        {"4k3/8/8/8/8/8/8/3KK3 w - -", "white has more than one king"},
        {"4kk2/8/8/8/8/8/8/4K3 w - -", "black has more than one king"},
        {"4k3/8/8/8/8/8/8/4K3/K7 w - -", "outside"},  // a ninth rank, below a1
        {"4k3/8/8/8/8/8/8/4K3/8/8/8/8/8/8/8/8/8/8/8/p w - -", "outside"},
        {"pppp4k3/8/8/8/8/8/8/4K3 w - -", "outside"},  // past h8
        {"4k3p/8/8/8/8/8/8/4K3 w - -", "outside"},
        {"88888888k/8/8/8/8/8/8/4K3 w - -", "outside"},
        {"k7/8p/8/8/8/8/8/4K3 w - -", "two pieces on one square"},  // a long rank runs into a8
        {"4k3/8/8/8/8/8/8/R3K3/9R w - -", "outside"},
        {"rnbqkbnr/pppp/pppp/8/8/8/PPPPPPPP/RNBQKBNR w - -", "outside"},
        {"4k3/8/8/8/8/8/8/3PK3 w - -", "pawn on the first or last rank"},
        {"3pk3/8/8/8/8/8/8/4K3 w - -", "pawn on the first or last rank"},
        {"P3k3/8/8/8/8/8/8/4K3 w - -", "pawn on the first or last rank"},
        {"4k3/8/8/8/8/8/8/p3K3 w - -", "pawn on the first or last rank"},
        {"4k3/8/8/8/8/PPPPPPPP/NNNNNNNN/4K3 w - -", "white has more than 16 pieces"},
        {"rrrrkrrr/pppppppp/r7/8/8/8/8/4K3 w - -", "black has more than 16 pieces"},
        {"4k3/8/8/8/8/P7/PPPPPPPP/4K3 w - -", "white has more than 8 pawns"},
        {"4k3/pppppppp/p7/8/8/8/8/4K3 w - -", "black has more than 8 pawns"},
        {"4k3/8/8/8/8/8/PPPPPPPP/QQ2K3 w - -", "white has more promoted pieces"},
        {"4k3/8/8/8/8/8/PPPPPPPP/NNNNNNNK w - -", "white has more promoted pieces"},
        {"4k3/8/8/8/8/8/1PPPPPPP/NNNBK1BB w - -", "white has more promoted pieces"},
        {"4k3/8/8/8/8/8/2PPPPPP/RRRRRK2 w - -", "white has more promoted pieces"},
        {"QQQQQQQk/QQQ5/8/8/8/8/8/K7 w - -", "white has more promoted"},
        {"qqqqqqqK/qqq5/8/8/8/8/8/k7 w - -", "black has more promoted"},
        {"4k3/bbb5/pppppppp/8/8/8/8/4K3 w - -", "black has more promoted pieces"},
        // Positions no game reaches: the side that has just moved left its
        // king attacked, by each kind of piece, or the kings touch.
        {"8/8/8/3kK3/8/8/8/8 w - -", "the kings stand side by side"},
        {"8/8/8/8/8/8/1k6/K7 b - -", "the kings stand side by side"},
        {"K7/1k6/8/8/8/8/8/8 w - -", "the kings stand side by side"},
        {"4k3/8/8/8/8/8/8/4R1K1 w - -", "the side not to move is in check"},
        {"4k3/3P4/8/8/8/8/8/6K1 w - -", "the side not to move is in check"},
        {"4k3/8/3N4/8/8/8/8/6K1 w - -", "the side not to move is in check"},
        {"4k3/8/8/8/B7/8/8/6K1 w - -", "the side not to move is in check"},
        {"4k3/8/8/7Q/8/8/8/6K1 w - -", "the side not to move is in check"},
        {"4k3/8/8/8/8/8/5p2/6K1 b - -", "the side not to move is in check"},
        {"4k3/8/8/8/8/8/8/2r3K1 b - -", "the side not to move is in check"},
        // Rook files that no standard castling has.
        {"rkrnnqbb/pppppppp/8/8/8/8/PPPPPPPP/RKRNNQBB w CAca -", "its king is not on e1 or e8"},
        {"r5kr/8/8/8/8/8/8/R3K2R w Hh -", "its king is not on e1 or e8"},
        {"r3k2r/8/8/8/8/8/4K3/R6R w A -", "its king is not on e1 or e8"},
        {"1r2k1r1/8/8/8/8/8/8/1R2K1R1 w GBgb -", "its rook is not on the a- or h-file"},
        {"r3k2r/8/8/8/8/8/8/R3K2R w KE -", "its rook is not on the a- or h-file"},
    };
    for (const Caso& caso : casos) {
        for (int espejo = 0; espejo < 2; espejo++) {
            CDiagrama d = Tablero("r3k2r/8/8/3pP3/8/8/8/R3K2R w KQkq d6");
            d.Clave();
            const CDiagrama before = d;
            const char* why = nullptr;
            EXPECT_EQ(d.LeeFen(caso.fen, espejo, &why), 0) << caso.fen;
            ASSERT_NE(why, nullptr) << caso.fen;
            if (!espejo) {
                EXPECT_NE(std::string(why).find(caso.motivo), std::string::npos) << caso.fen << ": " << why;
            }
            EXPECT_EQ(memcmp(static_cast<const void*>(&d), static_cast<const void*>(&before), sizeof d), 0)
                << caso.fen;
            EXPECT_EQ(d.LeeFen(caso.fen, espejo), 0) << "without a reason pointer";
        }
    }
}

// At the limits, and texts whose square walks stay on the board.
TEST(LeeFen, TextsAtTheLimitsAreTaken) {
    const char* fens[] = {
        "4k3/8/8/8/8/8/1PPPPPPP/NNN1K3 w - -",      // 3 knights, 7 pawns
        "4k3/8/8/8/8/8/2PPPPPP/BBBB1K1Q w - -",     // 4 bishops, 6 pawns
        "4k3/8/8/8/8/8/3PPPPP/RRRRK2Q w - -",       // 4 rooks and a queen, 5 pawns
        "QQQQQQQk/QQ6/8/8/8/8/8/K7 b - -",          // nine queens, black in check from three
        "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq -",
        "4k3/8/8/8/8/8/8/4K3p w - -",               // the walk runs on into a2
        "K7/8/k/1R/8/8/8/8 w - -",                  // short ranks
        "4k3/8/8/8/8/8/8/4R1K1 b - -",              // the side to move in check
        "4k3/8/5N2/8/8/8/8/4R1K1 b - -",            // in double check
        "4k3/3P4/5N2/8/8/8/8/4R1K1 b - -",          // in triple check, which no move gives: still taken
        "8/8/8/2k1K3/8/8/8/8 w - -",                // the kings one square apart
        "4k3/8/8/8/8/8/8/4K3 w - - x/",             // nothing after the fields is read
    };
    for (const char* fen : fens) {
        CDiagrama d;
        const char* why = nullptr;
        EXPECT_EQ(d.LeeFen(fen, 0, &why), 1) << fen << ": " << (why ? why : "");
        EXPECT_TRUE(Coherente(d)) << fen;
        EXPECT_EQ(d.LeeFen(fen, 1, &why), 1) << fen;
        EXPECT_TRUE(Coherente(d)) << fen;
    }
}

// Reads a text kept in a heap block of exactly its own size, so that the
// sanitizer build reports any read past its end.
int LeeAjustado(CDiagrama& d, const std::string& s, int espejo) {
    std::unique_ptr<char[]> text(new char[s.size() + 1]);
    memcpy(text.get(), s.c_str(), s.size() + 1);
    return d.LeeFen(text.get(), espejo);
}

// Random texts built from FEN characters: every one is taken or refused, and
// a taken one leaves a consistent board (the sanitizer build watches the reads).
TEST(LeeFen, RandomTextsLeaveAConsistentBoard) {
    const char alphabet[] = "pnbrqkPNBRQK12345678/ 0x9-wbKQkqa3e6";
    unsigned seed = 12345;
    auto next = [&seed] { return (seed = seed * 1103515245u + 12345u) >> 16; };
    int taken = 0;
    for (int i = 0; i < 20000; i++) {
        std::string text;
        const int n = int(next() % 75);
        for (int k = 0; k < n; k++) text += alphabet[next() % (sizeof alphabet - 1)];
        CDiagrama d;
        if (LeeAjustado(d, text, int(next() & 1))) {
            taken++;
            ASSERT_TRUE(Coherente(d)) << text;
            d.Clave();
        } else {
            ASSERT_TRUE(MismaPosicion(d, CDiagrama())) << text;
        }
    }
    EXPECT_GT(taken, 0);
}

// Every prefix of a full text is read within its own end: once the placement
// is whole the text is taken, and once the en-passant field is whole the
// prefix reads as the full text does.
TEST(LeeFen, EveryPrefixIsReadWithinItsEnd) {
    const char* fens[] = {
        "rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3 0 1",
        "r3k2r/8/8/3pP3/8/8/8/R3K2R w Kq d6 0 1",
        "4k3/8/8/8/8/8/8/4K3 w - - 0 1",
    };
    for (const char* fen : fens) {
        const std::string full = fen;
        std::vector<size_t> fin;  // the space after each field
        for (size_t at = full.find(' '); at != std::string::npos; at = full.find(' ', at + 1)) fin.push_back(at);
        ASSERT_GE(fin.size(), 4u) << fen;
        for (int espejo = 0; espejo < 2; espejo++) {
            CDiagrama whole;
            ASSERT_EQ(LeeAjustado(whole, full, espejo), 1) << fen;
            for (size_t n = 0; n <= full.size(); n++) {
                const std::string text = full.substr(0, n);
                CDiagrama d;
                const int taken = LeeAjustado(d, text, espejo);
                if (n < fin[0]) {
                    if (taken) {
                        ASSERT_TRUE(Coherente(d)) << text;
                    } else {
                        ASSERT_TRUE(MismaPosicion(d, CDiagrama())) << text;
                    }
                    continue;
                }
                ASSERT_EQ(taken, 1) << text;
                ASSERT_TRUE(Coherente(d)) << text;
                for (int s = 0; s < 64; s++) ASSERT_EQ(d.casillas[s], whole.casillas[s]) << text;
                if (n >= fin[3]) {
                    EXPECT_TRUE(MismaPosicion(d, whole)) << text;
                }
            }
        }
    }
}

// --- the key ------------------------------------------------------------------

TEST(PositionKey, ComputesTheKeyOnce) {
    CDiagrama d;
    EXPECT_EQ(d.ClavePiezas(), 0u);
    const u64 k = d.Clave();
    EXPECT_NE(d.ClavePiezas(), 0u);
    u64 expect = ClaveTurno(blanco);
    for (int s = 0; s < 64; s++)
        if (d.casillas[s]) expect ^= ClavePieza(s, d.casillas[s] & 7, d.casillas[s] / 8);
    EXPECT_EQ(d.ClavePiezas(), expect);
    EXPECT_EQ(k, expect ^ ClaveAlPaso(0) ^ ClaveEnroque(0) ^ (d.ocupadas[blanco] | d.ocupadas[negro]));
    d.casillas[0] = 0;  // no recomputation while clave is set
    EXPECT_EQ(d.Clave(), k);
    d.DescartaClave();  // until it is forgotten
    EXPECT_EQ(d.Clave(), k ^ ClavePieza(0, torre, blanco));
}

TEST(PositionKey, TheConstantsAreTheFixedTable) {
    EXPECT_EQ(hashRandom[0], 0x5D6B7D5E4C7B3C27ULL);
    EXPECT_EQ(hashRandom[1], 0x4E19575811233958ULL);
    EXPECT_EQ(hashRandom[2], 0x3A6965033956455AULL);
    for (int i = 0; i < 1500; i++) EXPECT_EQ(hashRandom[i] & 0x8080808080808080ULL, 0u) << i;
}

TEST(PositionKey, EnPassantAndCastlingChangeTheKey) {
    CDiagrama a = Tablero("rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq e3");
    CDiagrama b = Tablero("rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b KQkq -");
    CDiagrama c = Tablero("rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR b Qkq -");
    CDiagrama w = Tablero("rnbqkbnr/pppppppp/8/8/4P3/8/PPPP1PPP/RNBQKBNR w KQkq -");
    EXPECT_NE(a.Clave(), b.Clave());
    EXPECT_NE(b.Clave(), c.Clave());
    EXPECT_NE(b.Clave(), w.Clave());
    EXPECT_EQ(a.ClavePiezas(), b.ClavePiezas());
    EXPECT_NE(w.ClavePiezas(), b.ClavePiezas());
}

}  // namespace
