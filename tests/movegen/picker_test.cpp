// The staged picker: the hash move stage, the removal of its twin, the
// good-capture threshold, the quiet stage and the quiescence picker.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/movegen/comun.h"

namespace {

int Cuenta(const std::vector<CJugada>& l, const char* texto) {
    return int(std::count_if(l.begin(), l.end(), [&](CJugada w) { return Texto(w) == std::string(texto); }));
}

int Posicion(const std::vector<CJugada>& l, const char* texto) {
    for (size_t i = 0; i < l.size(); i++)
        if (Texto(l[i]) == std::string(texto)) return int(i);
    return -1;
}

TEST(Picker, ValidHashMoveComesFirstBeforeAnythingIsGenerated) {
    CDiagrama d;
    const CJugada e2e4 = Generada(d, "e2e4");
    CSortAbierto sort(d, modoBusqueda, ConPeso(e2e4, 77));
    CJugada w = sort.Siguiente();
    EXPECT_EQ(w & kMascaraJugada, e2e4.jugada);
    EXPECT_EQ(PesoDe(w), 496u);
    EXPECT_EQ(sort.etapa, etapaCapturas);
    EXPECT_EQ(sort.tope, 0);  // no generator has run
    std::vector<CJugada> resto = Reparto(sort);
    EXPECT_EQ(resto.size(), 19u);
    EXPECT_EQ(Cuenta(resto, "e2e4"), 0);
}

// A capture as hash move: removed from the captures; the captures then
// start after it, and the selection covers the next five positions.
TEST(Picker, HashCaptureIsRemovedFromTheCaptures) {
    CDiagrama d;
    const char* fen = "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1";
    ASSERT_TRUE(Lee(d, fen));
    const CListaJugadas lista = Lista(d);
    const int total = lista.n;
    const CJugada hash = EnLista(lista, "d5e6") & kMascaraJugada;
    ASSERT_NE(hash, 0u);
    CSortAbierto sort(d, modoBusqueda, hash);
    std::vector<CJugada> l = Reparto(sort);
    EXPECT_EQ(int(l.size()), total);
    EXPECT_EQ(Cuenta(l, "d5e6"), 1);
    EXPECT_EQ(l[0] & kMascaraJugada, hash.jugada);
    EXPECT_EQ(sort.lista[0] & kMascaraJugada, hash.jugada);
    // Positions 1 to 5 go out heaviest first, earliest on ties.
    for (int i = 2; i <= 5; i++) EXPECT_GE(PesoDe(l[i - 1]), PesoDe(l[i])) << i;
}

TEST(Picker, HashQuietMoveIsRemovedFromTheQuietMoves) {
    CDiagrama d;
    const char* fen = "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1";
    ASSERT_TRUE(Lee(d, fen));
    for (const char* t : {"e1g1", "a2a4", "e5c4"}) {
        SCOPED_TRACE(t);
        const CJugada hash = Generada(d, t);
        const int total = Lista(d).n;
        ASSERT_NE(hash, 0u);
        CSort sort(d, modoBusqueda, hash);
        std::vector<CJugada> l = Reparto(sort);
        EXPECT_EQ(int(l.size()), total);
        EXPECT_EQ(Cuenta(l, t), 1);
        EXPECT_EQ(Posicion(l, t), 0);
    }
}

// A hash move that cannot be played removes nothing.
TEST(Picker, RefusedHashMoveRemovesNoGeneratedMove) {
    struct Caso {
        const char* fen;
        const char* jugada;
    } casos[] = {
        // An en-passant capture is never played from the table; when it is
        // the only way out of check it must still be searched.
        {"8/8/8/2k5/3Pp3/8/8/4K3 b - d3 0 1", "e4d3"},
        {"rnbqkbnr/pp1ppppp/8/2pP4/8/8/PPP1PPPP/RNBQKBNR w KQkq c6 0 2", "d5c6"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.fen);
        CDiagrama d;
        ASSERT_TRUE(Lee(d, c.fen));
        const CJugada ep = Generada(d, c.jugada);
        ASSERT_EQ(int(ep.desglose.alpaso), 1);
        const int total = Lista(d).n;
        CSort sort(d, modoBusqueda, ep);
        std::vector<CJugada> l = Reparto(sort);
        EXPECT_EQ(int(l.size()), total);
        ASSERT_EQ(Cuenta(l, c.jugada), 1);
        // Its generated twin still gets the hash move's weight.
        EXPECT_EQ(Posicion(l, c.jugada), 0);
        EXPECT_EQ(PesoDe(l[0]), 496u);
    }
    // A word of no position at all.
    CDiagrama d;
    CSort sort(d, modoBusqueda, HazJugada(12, 36, peon));
    EXPECT_EQ(Reparto(sort).size(), 20u);
}

// Promotions on the same squares are different moves: the hash move's
// twin is the one with its promotion kind.
TEST(Picker, UnderPromotionHashKeepsTheOtherPromotions) {
    CDiagrama d;
    ASSERT_TRUE(Lee(d, "4k3/P7/8/8/8/8/8/4K3 w - - 0 1"));
    const int total = Lista(d).n;
    CSort sort(d, modoBusqueda, Generada(d, "a7a8n"));
    std::vector<CJugada> l = Reparto(sort);
    EXPECT_EQ(int(l.size()), total);
    EXPECT_EQ(Posicion(l, "a7a8n"), 0);
    for (const char* t : {"a7a8q", "a7a8r", "a7a8b", "a7a8n"}) EXPECT_EQ(Cuenta(l, t), 1) << t;
    EXPECT_EQ(Posicion(l, "a7a8q"), 1);
}

TEST(Picker, QuitaHash) {
    CDiagrama d;
    CSortAbierto sort(d, modoBusqueda);
    const u32 q = HazJugada(48, 56, peon, 0, dama), n = HazJugada(48, 56, peon, 0, caballo);
    const u32 otra = HazJugada(12, 28, peon), tercera = HazJugada(1, 18, caballo);
    auto Prepara = [&](u32 hash, bool entregada) {
        sort.indice = 1;
        sort.tope = 5;
        u32 l[6] = {hash, otra, q, n, tercera, 0};
        std::copy(l, l + 6, sort.lista);
        sort.jugadaHash = hash;
        sort.hashEntregada = entregada;
    };
    Prepara(n, true);
    sort.QuitaHash();
    ASSERT_EQ(sort.tope, 4);
    EXPECT_EQ(sort.lista[1], otra);
    EXPECT_EQ(sort.lista[2], q);
    EXPECT_EQ(sort.lista[3], tercera);
    EXPECT_EQ(sort.lista[4], 0u);
    // The word before indice has been handed out and is not looked at.
    Prepara(HazJugada(6, 21, caballo), true);
    sort.QuitaHash();
    EXPECT_EQ(sort.tope, 5);
    Prepara(n, false);
    sort.QuitaHash();
    EXPECT_EQ(sort.tope, 5);
    Prepara(0, true);
    sort.QuitaHash();
    EXPECT_EQ(sort.tope, 5);
}

TEST(Picker, SeleccionaTakesTheFirstHeaviestAmongTheFirstSixOnly) {
    CDiagrama d;
    CSortAbierto sort(d, modoBusqueda);
    const u32 pesos[9] = {64, 80, 65, 80, 21, 64, 64, 240, 64};
    for (int i = 0; i < 9; i++) sort.lista[i] = ConPeso(HazJugada(i, i + 8, torre), pesos[i]);
    sort.tope = 9;
    std::vector<int> salida;
    for (sort.indice = 0; sort.indice < sort.tope; sort.indice++) {
        sort.Selecciona();
        salida.push_back(int(sort.lista[sort.indice].desglose.desde));
    }
    // 240 first; the two 80s in their order, then the first 64s; from the
    // seventh pick on, list order, so the 21 goes before two 64s.
    EXPECT_EQ(salida, (std::vector<int>{7, 1, 3, 2, 5, 6, 4, 0, 8}));
}

// A pawn taking a defended pawn without a majority goes out with the good
// captures; a queen taking a pawn-defended pawn waits for the quiet moves.
TEST(Picker, ThresholdSplitsTheCaptures) {
    CDiagrama d;
    ASSERT_TRUE(Lee(d, "4k3/8/2p2n2/3p4/4P3/8/8/3QK3 w - - 0 1"));
    CSortAbierto sort(d, modoBusqueda);
    CJugada w = sort.Siguiente();
    EXPECT_EQ(Texto(w), std::string("e4d5"));
    EXPECT_EQ(PesoDe(w), 257u);
    EXPECT_EQ(sort.etapa, etapaBuenas);
    std::vector<CJugada> l = Reparto(sort);
    EXPECT_EQ(sort.etapa, etapaResto);
    const int dama = Posicion(l, "d1d5");
    ASSERT_GT(dama, 0);
    EXPECT_EQ(PesoDe(l[dama]), 17u);
    for (int i = 0; i < 5; i++) EXPECT_GE(PesoDe(l[i]), 64u);
}

TEST(Picker, WithoutCapturesTheFirstCallReachesTheQuietStage) {
    CDiagrama d;
    CSortAbierto sort(d, modoBusqueda);
    CJugada w = sort.Siguiente();
    EXPECT_EQ(Texto(w), std::string("b1a3"));
    EXPECT_EQ(sort.etapa, etapaResto);
    std::vector<CJugada> l = Reparto(sort);
    EXPECT_EQ(l.size(), 19u);
    // Exhausted: keeps answering 0.
    EXPECT_EQ(sort.Siguiente(), 0u);
    EXPECT_EQ(sort.Siguiente(), 0u);
}

TEST(Picker, KillerGoesBeforeOrdinaryQuietMoves) {
    CDiagrama d;
    CSort sort(d, modoBusqueda, 0, 0, Generada(d, "h2h3"));
    CJugada w = sort.Siguiente();
    EXPECT_EQ(Texto(w), std::string("h2h3"));
    EXPECT_EQ(PesoDe(w), 240u);
}

// GeneraJugadas lists pseudo-legal moves without hints: here moves that
// leave the check standing, in weight order with no hash move or killer.
TEST(Picker, GeneraJugadasInCheckListsPseudoLegalMoves) {
    CDiagrama d;
    ASSERT_TRUE(Lee(d, "4k3/8/8/8/4r3/8/3p4/R3K3 w - - 0 1"));
    const CListaJugadas l = Lista(d);
    EXPECT_NE(EnLista(l, "a1a2"), 0u);   // leaves the check
    EXPECT_NE(EnLista(l, "e1d2"), 0u);   // takes the pawn
    EXPECT_NE(EnLista(l, "e1f2"), 0u);   // onto a square the pawn does not guard
    EXPECT_EQ(EnLista(l, "e1e2"), 0u);   // on the rook's line
    // The capture, ten rook moves and three king steps.
    EXPECT_EQ(l.n, 1 + 10 + 3);
    for (int i = 0; i < l.n; i++) {
        EXPECT_NE(PesoDe(l.jugadas[i]), kPesoHash) << Texto(l.jugadas[i]);
        EXPECT_NE(PesoDe(l.jugadas[i]), kPesoKiller) << Texto(l.jugadas[i]);
    }
}

// The whole list for the counters holds the words the stages hand out,
// as a set (the stages weigh and reorder them), and leaves nothing for the
// stages to hand out after it; a picker that has begun its stages refuses it.
TEST(Picker, GeneraTodasListsTheStagedWords) {
    struct Caso {
        const char* fen;
        bool ajedrez960;
    };
    const Caso kCasos[] = {
        {"r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1", false},
        {"4k3/8/8/8/4r3/8/3p4/R3K3 w - - 0 1", false},  // in check
        {"8/8/8/KPp4r/8/8/8/4k3 w - c6 0 1", false},     // en passant
        {"r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq - 0 1", false},
        {"rk5r/8/8/8/8/8/8/RK5R w HAha - 0 1", true},    // Chess960 castling
    };
    for (const Caso& c : kCasos) {
        CDiagrama d;
        d.ajedrez960 = c.ajedrez960;
        ASSERT_TRUE(Lee(d, c.fen)) << c.fen;
        CSort escalonado(d, modoBusqueda);
        std::vector<std::string> esperadas = Textos(Reparto(escalonado));
        CSort todas(d, modoBusqueda);
        todas.GeneraTodas();
        std::vector<std::string> listadas = Textos(todas.Lista(), todas.Tope());
        std::sort(esperadas.begin(), esperadas.end());
        std::sort(listadas.begin(), listadas.end());
        EXPECT_EQ(listadas, esperadas) << c.fen;
        EXPECT_EQ(todas.Lista()[todas.Tope()], 0u) << c.fen;
        for (int i = 0; i < todas.Tope(); i++) EXPECT_EQ(PesoDe(todas.Lista()[i]), 0u) << c.fen;
        EXPECT_EQ(todas.Siguiente(), 0u) << c.fen;
    }
    CDiagrama d;
    CSort empezado(d, modoBusqueda);
    empezado.Siguiente();
    EXPECT_DEATH(empezado.GeneraTodas(), "Sort.cpp.*GeneraTodas.*etapa == etapaHash");
}

TEST(Picker, SiguienteQ) {
    CDiagrama d;
    CSortAbierto quieta(d, modoQuiescencia);
    EXPECT_EQ(quieta.SiguienteQ(), 0u);
    EXPECT_EQ(quieta.lista[0], 0u);
    ASSERT_TRUE(Lee(d, "4k3/8/2p2n2/3p4/4P3/8/8/3QK3 w - - 0 1"));
    CSortAbierto sort(d, modoQuiescencia, Generada(d, "e4d5"), Generada(d, "d1d5"));
    EXPECT_EQ(sort.jugadaHash, 0u);
    EXPECT_EQ(sort.killer1, 0u);
    std::vector<std::string> t;
    for (CJugada w = sort.SiguienteQ(); w != 0; w = sort.SiguienteQ()) t.push_back(Texto(w));
    // No hash move in the quiescence list: both captures, by weight.
    EXPECT_EQ(t, (std::vector<std::string>{"e4d5", "d1d5"}));
}

}  // namespace
