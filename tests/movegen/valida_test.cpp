// The validity test of the transposition table's move: the refusals, every
// generated move accepted, and words of other positions never let through
// unless they are moves of this one.
#include <gtest/gtest.h>

#include <random>

#include "board/attacks.h"
#include "board/bitboard.h"
#include "tests/movegen/comun.h"
#include "tests/movegen/posiciones.h"

namespace {

// Holds EsValida to both halves of its job: refusing words that are not moves of the board in
// front of it, and accepting those that are. Valida gives each hand-made word a fresh board and
// picker, so no row sees state left by another. The last two tests run over kPosicionesVariadas:
// one feeds each position its own generated list, the other feeds it the words of all those
// positions plus altered and random ones, then makes and unmakes what passes.
bool Valida(const char* fen, u32 jugada) {
    CDiagrama d;
    EXPECT_TRUE(Lee(d, fen)) << fen;
    CSort sort(d, modoBusqueda);
    return sort.EsValida(jugada);
}

// Squares count along the ranks from a1 = 0, file + 8 * rank with both from 0: e4 is 4 + 8 * 3 =
// 28.
const int a1 = 0, c1 = 2, e1 = 4, g1 = 6, h2 = 15, e2 = 12, e3 = 20, e4 = 28, e5 = 36, a2 = 8, a5 = 32, a7 = 48,
          a8 = 56, d1 = 3, d3 = 19, d5 = 35, b1 = 1, c3 = 18, e7 = 52;

TEST(EsValida, Refusals) {
    const char* inicio = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";
    struct Caso {
        const char* fen;
        u32 jugada;
        const char* motivo;
    } casos[] = {
        {inicio, 0, "no move"},
        {"rnbqkbnr/pp1ppppp/8/2pP4/8/8/PPP1PPPP/RNBQKBNR w KQkq c6 0 2", HazJugada(d5, 42, peon, peon, 0, 1),
         "en passant"},
        {inicio, HazJugada(e2, e4, caballo), "pieza disagrees with the board"},
        {inicio, HazJugada(e7, e5, peon), "a piece of the side not to move"},
        {inicio, HazJugada(e2, e2, peon), "from and to the same square"},
        {"4k3/8/8/8/8/8/P7/R3K3 w - - 0 1", HazJugada(a1, a5, torre), "rook jumps up"},
        {"R7/4k3/8/P7/8/8/8/4K3 w - - 0 1", HazJugada(a8, a1, torre), "rook jumps down"},
        {"4k3/8/8/3q4/8/8/8/3RK3 w - - 0 1", HazJugada(d1, d5, torre, torre), "captura disagrees"},
        {"4k3/8/8/3q4/8/8/8/3RK3 w - - 0 1", HazJugada(d1, d5, torre), "quiet word onto a piece"},
        {"4k3/8/8/8/8/8/8/3RK3 w - - 0 1", HazJugada(d1, d5, torre, dama), "capture onto an empty square"},
        {"4k3/8/8/8/8/8/8/4K3 w KQ - 0 1", HazJugada(e1, g1, rey), "castling without the rook"},
        {"r3k2r/8/8/8/8/8/8/R3K2R w Qkq - 0 1", HazJugada(e1, g1, rey), "castling without the right"},
        {"r3k2r/8/8/8/8/8/4r3/R3K2R w KQkq - 0 1", HazJugada(e1, c1, rey), "castling out of check"},
        {"r3kr2/8/8/8/8/8/8/R3K2R w KQkq - 0 1", HazJugada(e1, g1, rey), "castling across an attacked square"},
        {"r3k2r/8/8/8/8/8/7p/R3K2R w KQkq - 0 1", HazJugada(e1, g1, rey), "castling into a pawn's attack"},
        {"r3k2r/8/8/8/8/8/8/RN2K2R w KQkq - 0 1", HazJugada(e1, c1, rey), "castling with b1 occupied"},
        {"4k3/8/8/8/8/4P3/8/4K3 w - - 0 1", HazJugada(e3, e5, peon), "double step from the third rank"},
        {"4k3/8/8/8/8/8/P6p/4K3 w - - 0 1", HazJugada(a2, h2, peon, peon), "pawn capture around the board"},
        {inicio, HazJugada(e2, d3, peon), "diagonal step onto an empty square"},
        {"4k3/8/8/8/4p3/4P3/8/4K3 w - - 0 1", HazJugada(e3, e4, peon, peon), "pawn push taking a piece"},
        {"4k3/P7/8/8/8/8/8/4K3 w - - 0 1", HazJugada(a7, a8, peon), "pawn left on the last rank"},
        {"4k3/P7/8/8/8/8/8/4K3 w - - 0 1", HazJugada(a7, a8, peon, 0, rey), "promotion to a king"},
        {"4k3/P7/8/8/8/8/8/4K3 w - - 0 1", HazJugada(a7, a8, peon, 0, peon), "promotion to a pawn"},
        {inicio, HazJugada(e2, e3, peon, 0, dama), "promotion short of the last rank"},
        {inicio, HazJugada(b1, c3, caballo, 0, dama), "a knight that promotes"},
        {inicio, HazJugada(b1, d3, caballo), "not a knight jump"},
        {inicio, HazJugada(e2, e4, 7), "kind 7"},
    };
    // Every row runs even after a failure, and motivo is what tells which word was wrongly let
    // through.
    for (const Caso& c : casos) EXPECT_FALSE(Valida(c.fen, c.jugada)) << c.motivo;
    // The same words where they are moves.
    EXPECT_TRUE(Valida("4k3/8/8/3q4/8/8/8/3RK3 w - - 0 1", HazJugada(d1, d5, torre, dama)));
    // The black rooks attack a1 and h1 down the open files, which does not bar castling: only the
    // squares of the king's own path must be free of attack.
    EXPECT_TRUE(Valida("r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1", HazJugada(e1, c1, rey)));
    EXPECT_TRUE(Valida("r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1", HazJugada(e1, g1, rey)));
    EXPECT_TRUE(Valida("4k3/P7/8/8/8/8/8/4K3 w - - 0 1", HazJugada(a7, a8, peon, 0, caballo)));
    EXPECT_TRUE(Valida(inicio, HazJugada(e2, e4, peon)));
    // The check flag is not examined.
    EXPECT_TRUE(Valida(inicio, HazJugada(e2, e4, peon, 0, 0, 0, 1)));
}

// Castling needs the board's attack information; the test prepares it.
TEST(EsValida, CastlingTestPreparesTheAttacks) {
    CDiagrama d;
    ASSERT_TRUE(Lee(d, "r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1"));
    CSortAbierto sort(d, modoBusqueda);
    ASSERT_TRUE(sort.EsValida(HazJugada(e1, g1, rey)));
    // 60 is e8, 4 + 8 * 7, where the FEN puts the black king.
    EXPECT_EQ(sort.PosReyes[negro], 60);
    EXPECT_NE(sort.ataques[negro][0][0], 0u);
}

// The lists are pseudo-legal, so acceptance here does not mean that the move leaves its own king
// out of check.
TEST(EsValida, AcceptsEveryGeneratedMoveButEnPassant) {
    for (const char* fen : kPosicionesVariadas) {
        SCOPED_TRACE(fen);
        CDiagrama d;
        ASSERT_TRUE(Lee(d, fen));
        const CListaJugadas l = Lista(d);
        for (int i = 0; i < l.n; i++) {
            CJugada w = l.jugadas[i];
            // A new picker for each word, so that attacks prepared for one castling test cannot
            // serve the next word.
            CSort sort(d, modoBusqueda);
            EXPECT_EQ(sort.EsValida(w), !w.desglose.alpaso) << Texto(w);
        }
    }
}

// Whatever the table hands over, a word that passes is a move the
// generators would write here (up to the check flag), or a king step that
// the legality test then judges; making and unmaking it restores the board.
TEST(EsValida, ForeignWordsPassOnlyAsMovesOfThisPosition) {
    std::vector<u32> palabras;
    for (const char* fen : kPosicionesVariadas) {
        CDiagrama d;
        ASSERT_TRUE(Lee(d, fen));
        const CListaJugadas l = Lista(d);
        for (int i = 0; i < l.n; i++) palabras.push_back(l.jugadas[i]);
    }
    // The fixed seed gives the same words on every run, so a failure can be repeated.
    std::mt19937 azar(12345);
    // Taken before the loop, which adds two words per pass: a bound read from palabras.size()
    // would keep moving away.
    const size_t generadas = palabras.size();
    for (size_t i = 0; i < generadas; i++) {
        // One flipped bit below kBitPeso makes a near miss of a real move; the next word is random
        // in all its bits.
        palabras.push_back(palabras[i] ^ (1u << (azar() % kBitPeso)));
        palabras.push_back(azar());
    }
    // Drops the weight and the check flag. EsValida ignores that flag, so a word may pass with it
    // set differently from its generated twin.
    const u32 sinJaque = kMascaraJugada & ~kMascaraJaque;
    int aceptadas = 0;
    for (const char* fen : kPosicionesVariadas) {
        SCOPED_TRACE(fen);
        CDiagrama d;
        ASSERT_TRUE(Lee(d, fen));
        const CListaJugadas l = Lista(d);
        const std::string antes = Fen(d);
        for (u32 w : palabras) {
            CSort sort(d, modoBusqueda);
            if (!sort.EsValida(w)) continue;
            aceptadas++;
            const CDesglose& j = CJugada(w).desglose;
            bool generada = false;
            for (int i = 0; i < l.n; i++) generada |= (l.jugadas[i] & sinJaque) == (w & sinJaque);
            // With a rook on e4 checking a king on e1, the list omits e1e2, but it still counts as
            // a king step here. Castling from e1 to g1 spans two squares, so it gets no such
            // allowance and must be in the list.
            const bool pasoDeRey = j.pieza == rey && (pieceAttacks[rey][j.desde] & squareMask[j.hasta]) != 0;
            ASSERT_TRUE(generada || pasoDeRey) << Texto(w) << " " << std::hex << w;
            // Taking the king counts as accepted but is not played, as the board after it would
            // lack a king.
            if (j.captura == rey) continue;
            // Must be read before Mueve changes the board, since DesMueve needs the earlier state
            // to go back.
            const CEstadoPrevio estado = d.Estado();
            d.Mueve(CJugada(w));
            d.DesMueve(CJugada(w), estado);
            // Stops at the first difference, because the remaining words would be judged on a
            // damaged board.
            ASSERT_EQ(Fen(d), antes);
        }
    }
    // Without this floor, an EsValida that refused everything would pass, as the checks above run
    // only on accepted words.
    EXPECT_GT(aceptadas, 1000);
}

}  // namespace
