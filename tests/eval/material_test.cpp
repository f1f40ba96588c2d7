// Material, phase and the piece pairs.
#include <random>
#include <string>
#include <vector>

#include "eval/terminos.h"
#include "eval_util.h"

namespace {

struct CasoFase {
    const char* fen;
    int cuentaFase, fase, pocasPiezas;
};

TEST(Material, PhaseAndFewPieces) {
    const CasoFase casos[] = {
        {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq -", 0, 0, 0},
        {"4k3/pppppppp/8/8/8/8/PPPPPPPP/4K3 w - -", 32, 15, 1},   // kings and pawns only
        {"r3k3/8/8/8/8/8/8/R3K3 w - -", 26, 13, 1},              // one rook each
        {"4k3/8/8/8/8/8/8/4KN2 w - -", 31, 15, 1},               // a single minor still gives 15
        {"4k3/8/8/8/8/8/8/3NKN2 w - -", 30, 15, 1},
        {"4k3/8/8/8/8/8/8/2NNKN2 w - -", 29, 14, 1},
        // A promoted queen on top of the full starting set.
        {"rnbqkbnr/pppppppp/8/8/8/3Q4/PPPPPPP1/RNBQKBNR w KQkq -", -6, 0, 0},
        // Queen, rook and bishop are three pieces; queen and rook are two.
        {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/R1BQK3 w - -", 6, 3, 0},
        {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/R2QK3 w - -", 7, 3, 1},
    };
    for (const CasoFase& c : casos) {
        CDiagrama d;
        const CEvaluacion ev = Detalla(d, c.fen).registro;
        EXPECT_EQ(ev.cuentaFase, c.cuentaFase) << c.fen;
        EXPECT_EQ(ev.fase, c.fase) << c.fen;
        EXPECT_EQ(ev.pocasPiezas, c.pocasPiezas) << c.fen;
    }
}

TEST(Material, CountsAndKingSquares) {
    CDiagrama d;
    const CEvaluacion ev = Detalla(d, "r1b1k2r/pp3ppp/2n5/8/8/2N2Q2/PPPB1PPP/R3KB1R w KQkq -").registro;
    EXPECT_EQ(ev.casillaRey[blanco], 4);
    EXPECT_EQ(ev.casillaRey[negro], 60);
    EXPECT_EQ(ev.caballosBlancos, 1);
    EXPECT_EQ(ev.caballosNegros, 1);
    EXPECT_EQ(ev.alfilesBlancos, 2);
    EXPECT_EQ(ev.alfilesNegros, 1);
    EXPECT_EQ(ev.menoresBlancos, 3);
    EXPECT_EQ(ev.menoresNegros, 2);
    EXPECT_EQ(ev.menores, 5);
    EXPECT_EQ(ev.torres, 4);
    EXPECT_EQ(ev.damasBlancas, 1);
    EXPECT_EQ(ev.damasNegras, 0);
    EXPECT_EQ(ev.damas, 1);
    EXPECT_EQ(ev.peonesBlancos, 6);
    EXPECT_EQ(ev.peonesNegros, 5);
    EXPECT_EQ(ev.peones, 11);
    EXPECT_EQ(ev.cuentaFase, 32 - 5 - 12 - 6);
    EXPECT_EQ(ev.fase, 4);
}

TEST(Material, BalanceAndPairs) {
    const CasoTermino casos[] = {
        {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq -", 0, 0, "start position"},
        {"2b1kn2/8/8/8/8/8/8/2B1KB2 w - -", 30, 39, "bishop 360 against knight 350, white's pair 20/29"},
        {"4k3/8/8/8/8/8/8/1N2K1N1 w - -", 705, 692, "two knights 700 and their pair 5/-8"},
        {"r3k2r/8/8/8/8/8/8/R3K3 w - -", -523, -528, "a rook down (-550) and black's pair of rooks (27/22)"},
        {"4k3/8/8/8/8/8/8/2BBKB2 w - -", 1080, 1080, "three bishops earn no pair"},
        {"3qk3/pppppppp/8/8/8/8/PPPPPP2/3QK3 w - -", -200, -200, "two pawns"},
        {"3qk3/8/8/8/8/8/8/3QKQ2 w - -", 1080, 1080, "a queen"},
    };
    CompruebaTermino(terminoMaterial, casos);
}

TEST(Material, MaterialOnlyEstimate) {
    struct Caso {
        const char* fen;
        int valor;
    };
    const Caso casos[] = {
        {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq -", 0},
        // A knight up, no pair involved: 350 for the side that has it, at
        // phase 1 and at phase 15.
        {"r1bqkb1r/pppppppp/8/8/8/8/PPPPPPPP/R1BQKBNR w KQkq -", 350},
        {"r1bqkb1r/pppppppp/8/8/8/8/PPPPPPPP/R1BQKBNR b KQkq -", -350},
        {"4k3/8/8/8/8/8/8/4KN2 w - -", 350},
        {"4k3/8/8/8/8/8/8/4KN2 b - -", -350},
        // 30/39 blended at phase 14: (30 + 39 * 14) / 15 = 576 / 15, truncated.
        {"2b1kn2/8/8/8/8/8/8/2B1KB2 w - -", 38},
        {"2b1kn2/8/8/8/8/8/8/2B1KB2 b - -", -38},
        // The same for black: -576 / 15 truncates toward zero, to -38.
        {"2b1kb2/8/8/8/8/8/8/2B1KN2 w - -", -38},
    };
    for (const Caso& c : casos) {
        CDiagrama d;
        ASSERT_EQ(d.LeeFen(c.fen), 1) << c.fen;
        CEvaluacion ev;
        EXPECT_EQ(EvaluaMaterial(d, ev), c.valor) << c.fen;
        EXPECT_EQ(ev.valor, d.ColorJuegan == blanco ? c.valor : -c.valor) << c.fen;
        EXPECT_EQ(EvaluaMaterial(d), c.valor) << c.fen;
    }
}

// A board with random material (up to eight pawns, two knights, bishops and
// rooks and a queen a side, and now and then a promoted queen), on random
// squares.
std::string MaterialAlAzar(std::mt19937& rng) {
    char c[64] = {};
    auto libre = [&](int desde, int hasta) {
        for (;;) {
            const int sq = desde + int(rng() % unsigned(hasta - desde));
            if (!c[sq]) return sq;
        }
    };
    c[libre(0, 64)] = 'K';
    c[libre(0, 64)] = 'k';
    for (int color = 0; color < 2; color++) {
        const int peones = int(rng() % 9);
        for (int i = 0; i < peones; i++) c[libre(8, 56)] = color ? 'p' : 'P';
        const int maximo[4] = {2, 2, 2, 1};
        for (int k = 0; k < 4; k++)
            for (int i = int(rng() % unsigned(maximo[k] + 1)); i > 0; i--) c[libre(0, 64)] = (color ? "nbrq" : "NBRQ")[k];
        if (peones < 8 && rng() % 6 == 0) c[libre(0, 64)] = color ? 'q' : 'Q';
    }
    std::string fen;
    for (int fila = 7; fila >= 0; fila--) {
        for (int col = 0; col < 8; col++) fen += c[fila * 8 + col] ? c[fila * 8 + col] : '1';
        if (fila) fen += '/';
    }
    return fen + " w - -";
}

std::vector<int> Campos(const CEvaluacion& e) {
    return {e.casillaRey[blanco], e.casillaRey[negro], e.menoresBlancos, e.damasBlancas, e.caballosBlancos,
            e.caballosNegros,     e.alfilesBlancos,    e.alfilesNegros,  e.torres,       e.menores,
            e.damas,              e.cuentaFase,        e.peones,         e.menoresNegros, e.damasNegras,
            e.peonesBlancos,      e.peonesNegros,      e.fase,           e.pocasPiezas,  e.apertura,
            e.final,              e.materialApertura,  e.materialFinal,  e.valor};
}

// The thread's material table against counting afresh, over many more
// materials than it has slots, twice through, so that slots are taken over
// and entries found again.
TEST(Material, TheTableGivesWhatCountingGives) {
    std::mt19937 rng(31);
    std::vector<std::string> fens;
    // A placement the reader refuses (the side not to move in check, the
    // kings side by side) is drawn again.
    while (fens.size() < 400) {
        const std::string fen = MaterialAlAzar(rng);
        CDiagrama d;
        if (d.LeeFen(fen.c_str())) fens.push_back(fen);
    }
    for (int vuelta = 0; vuelta < 2; vuelta++)
        for (const std::string& fen : fens) {
            CDiagrama d;
            ASSERT_EQ(d.LeeFen(fen.c_str()), 1) << fen;
            CEvaluacion tabla{}, contado{};
            Material(d, tabla);
            MaterialContado(d, contado);
            ASSERT_EQ(Campos(tabla), Campos(contado)) << fen;
        }
}

}  // namespace
