// Properties over a few hundred positions: a position and its mirror (the
// FEN reader's mirror mode: colours swapped, ranks turned, side to move
// swapped) score the same for the side to move, term by term negated from
// white's view; only the rule of the square and king and pawn against king
// look at who moves; the pawn masks agree with their definitions square by
// square.
#include <string>
#include <vector>

#include "eval/terminos.h"
#include "eval/variante.h"
#include "eval_util.h"

namespace {

// Positions from play, then random placements. The placements keep within
// what the FEN reader takes (one king a side, no pawn on rank 1 or 8, the
// usual piece counts plus a promoted queen now and then) and lean towards
// sparse material, where most of the special rules live.
const char* const dePartidas[] = {
    "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq -",
    "r1bqkb1r/pppp1ppp/2n2n2/4p3/2B1P3/5N2/PPPP1PPP/RNBQK2R w KQkq -",
    "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq -",
    "r2q1rk1/pp2bppp/2n1pn2/3p4/2PP4/2N1PN2/PP3PPP/R1BQ1RK1 b - -",
    "2r2rk1/1b2qppp/p3pn2/1p6/3N4/P1B1P3/1P2QPPP/2RR2K1 w - -",
    "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - -",
    "8/5pk1/6p1/3B4/8/6P1/1b3PK1/8 w - -",
    "6k1/5ppp/8/8/8/8/5PPP/3R2K1 w - -",
    "8/8/8/3k4/8/3K4/3P4/8 w - -",
    "8/1k6/8/1P6/8/8/6K1/8 b - -",
    "2k5/2P5/2K5/8/8/8/7p/8 w - -",
    "4k3/1P6/8/8/8/8/p7/4K3 b - -",
};

struct Azar {
    u32 s;
    u32 Siguiente() {
        s ^= s << 13;
        s ^= s >> 17;
        s ^= s << 5;
        return s;
    }
    int Hasta(int n) { return int(Siguiente() % u32(n)); }
};

std::string PosicionAlAzar(Azar& a, int estilo) {
    char c[64];
    for (char& x : c) x = 0;
    auto libre = [&](int desde, int hasta) {
        for (;;) {
            int sq = desde + a.Hasta(hasta - desde);
            if (!c[sq]) return sq;
        }
    };
    c[libre(0, 64)] = 'K';
    c[libre(0, 64)] = 'k';
    for (int color = 0; color < 2; color++) {
        int peones, piezas[5];  // N B R Q and a promoted Q
        switch (estilo) {
        case 0: peones = 4 + a.Hasta(5), piezas[0] = a.Hasta(3), piezas[1] = a.Hasta(3), piezas[2] = a.Hasta(3),
                piezas[3] = a.Hasta(2); break;
        case 1: peones = a.Hasta(7), piezas[0] = a.Hasta(2), piezas[1] = a.Hasta(2), piezas[2] = a.Hasta(2),
                piezas[3] = a.Hasta(2); break;
        case 2: peones = a.Hasta(4), piezas[0] = a.Hasta(2), piezas[1] = a.Hasta(2), piezas[2] = a.Hasta(4) == 0,
                piezas[3] = 0; break;
        case 3: peones = a.Hasta(3), piezas[0] = 0, piezas[1] = 0, piezas[2] = 0, piezas[3] = 0; break;
        default:  // no pawn, at most one knight or bishop, white's
            peones = 0, piezas[2] = 0, piezas[3] = 0;
            piezas[0] = color == 0 && a.Hasta(4) == 0, piezas[1] = color == 0 && !piezas[0] && a.Hasta(3) != 0;
            break;
        }
        piezas[4] = (estilo < 3 && peones < 8 && a.Hasta(8) == 0) ? 1 : 0;
        const char* letras = color == 0 ? "NBRQQ" : "nbrqq";
        for (int i = 0; i < peones; i++) c[libre(8, 56)] = color == 0 ? 'P' : 'p';
        for (int k = 0; k < 5; k++)
            for (int i = 0; i < piezas[k]; i++) c[libre(0, 64)] = letras[k];
    }
    std::string fen;
    for (int fila = 7; fila >= 0; fila--) {
        int vacias = 0;
        for (int col = 0; col < 8; col++) {
            char x = c[fila * 8 + col];
            if (!x) {
                vacias++;
                continue;
            }
            if (vacias) fen += char('0' + vacias), vacias = 0;
            fen += x;
        }
        if (vacias) fen += char('0' + vacias);
        if (fila) fen += '/';
    }
    fen += a.Hasta(2) ? " w - -" : " b - -";
    return fen;
}

std::string OtroBando(std::string fen) {
    size_t p = fen.find(' ');
    fen[p + 1] = fen[p + 1] == 'w' ? 'b' : 'w';
    return fen;
}

// Each random placement is read with either side to move, so one with a king
// in check (which the reader refuses with that king's side not to move) is
// drawn again.
bool SinJaque(const std::string& fen) {
    CDiagrama d;
    return d.LeeFen(fen.c_str()) == 1 && d.LeeFen(OtroBando(fen).c_str()) == 1;
}

const std::vector<std::string>& Corpus() {
    static std::vector<std::string> v;
    if (v.empty()) {
        for (const char* f : dePartidas) v.push_back(f);
        Azar a{2463534242u};
        const int estilos[8] = {0, 0, 1, 1, 2, 2, 3, 4};
        for (int i = 0; i < 600; i++) {
            std::string fen;
            do fen = PosicionAlAzar(a, estilos[i % 8]);
            while (!SinJaque(fen));
            v.push_back(fen);
        }
    }
    return v;
}

u64 Volteo(u64 b) { return __builtin_bswap64(b); }

TEST(Corpus, CoversTheRulesItIsMeantFor) {
    int especiales[4] = {0, 0, 0, 0}, pocas = 0, conPasados = 0, opuestos = 0;
    for (const std::string& fen : Corpus()) {
        CDiagrama d;
        CDetalleEval r = Detalla(d, fen.c_str());
        const CEvaluacion& ev = r.registro;
        especiales[r.final]++;
        if (r.final == finalNinguno && ev.pocasPiezas) pocas++;
        if (r.final == finalNinguno && ev.pocasPiezas && (ev.pasadosBlancos | ev.pasadosNegros)) conPasados++;
        if (r.final == finalNinguno && r.divisor != 16) opuestos++;
    }
    EXPECT_GT(especiales[finalNinguno], 300);
    EXPECT_GT(especiales[finalReyes], 5);
    EXPECT_GT(especiales[finalMenorSolo], 5);
    EXPECT_GT(especiales[finalReyPeonRey], 10);
    EXPECT_GT(conPasados, 50);
    EXPECT_GT(opuestos, 2);
    EXPECT_GT(pocas, 100);
}

TEST(Corpus, MirrorScoresTheSame) {
    for (const std::string& fen : Corpus()) {
        CDiagrama d, e;
        CDetalleEval r = Detalla(d, fen.c_str());
        CDetalleEval m = Detalla(e, fen.c_str(), 1);
        ASSERT_EQ(r.valor, m.valor) << fen;
        ASSERT_EQ(r.final, m.final) << fen;
        ASSERT_EQ(r.fase, m.fase) << fen;
        ASSERT_EQ(r.divisor, m.divisor) << fen;
        for (int t = 0; t < numTerminos; t++) {
            ASSERT_EQ(r.mg[t], -m.mg[t]) << NombreTermino(t) << ", " << fen;
            ASSERT_EQ(r.eg[t], -m.eg[t]) << NombreTermino(t) << ", " << fen;
        }
        if (r.final != finalNinguno) continue;
        const CEvaluacion &a = r.registro, &b = m.registro;
        ASSERT_EQ(a.pasadosBlancos, Volteo(b.pasadosNegros)) << fen;
        ASSERT_EQ(a.pasadosNegros, Volteo(b.pasadosBlancos)) << fen;
        ASSERT_EQ(a.trasPeonBlanco, Volteo(b.trasPeonNegro)) << fen;
        ASSERT_EQ(a.ataquePeonBlanco, Volteo(b.ataquePeonNegro)) << fen;
        ASSERT_EQ(a.noAlcanceBlanco, Volteo(b.noAlcanceNegro)) << fen;
    }
}

TEST(Corpus, OnlyTheSquareRuleAndKingPawnKingLookAtTheSideToMove) {
    int negados = 0, porElCuadrado = 0, porReyPeonRey = 0;
    for (const std::string& fen : Corpus()) {
        CDiagrama d, e;
        CDetalleEval w = Detalla(d, fen.c_str());
        std::string otro = OtroBando(fen);
        CDetalleEval b = Detalla(e, otro.c_str());
        ASSERT_EQ(w.final, b.final) << fen;
        if (w.final == finalReyPeonRey) {
            // Rule of the square with the defender to move, and the sign.
            porReyPeonRey++;
            continue;
        }
        for (int t = 0; t < numTerminos; t++) {
            ASSERT_EQ(w.mg[t], b.mg[t]) << NombreTermino(t) << ", " << fen;
            if (t != terminoPeones) {
                ASSERT_EQ(w.eg[t], b.eg[t]) << NombreTermino(t) << ", " << fen;
            }
        }
        if (w.eg[terminoPeones] != b.eg[terminoPeones]) {
            // The rule of the square of a passed pawn in a sparse ending.
            const CEvaluacion& ev = w.registro;
            ASSERT_TRUE(ev.pocasPiezas && (ev.pasadosBlancos | ev.pasadosNegros)) << fen;
            porElCuadrado++;
            continue;
        }
        ASSERT_EQ(w.valor, -b.valor) << fen;
        negados++;
    }
    EXPECT_GT(negados, 300);
    EXPECT_GT(porElCuadrado, 5);
    EXPECT_GT(porReyPeonRey, 10);
}

// The nine masks recomputed square by square from their definitions.
TEST(Corpus, PawnMasksMatchTheirDefinitions) {
    for (const std::string& fen : Corpus()) {
        CDiagrama d;
        CDetalleEval r = Detalla(d, fen.c_str());
        if (r.final != finalNinguno) continue;
        auto hay = [&](int color, int f, int rk) {
            return f >= 0 && f < 8 && rk >= 0 && rk < 8 && d.board(rk * 8 + f) == color * 8 + 1;
        };
        u64 ataB = 0, ataN = 0, noB = 0, noN = 0, pasB = 0, pasN = 0, trasB = 0, trasN = 0, abiertas = 0;
        for (int sq = 0; sq < 64; sq++) {
            int f = sq & 7, rk = sq >> 3;
            u64 bit = u64(1) << sq;
            if (hay(blanco, f - 1, rk - 1) || hay(blanco, f + 1, rk - 1)) ataB |= bit;
            if (hay(negro, f - 1, rk + 1) || hay(negro, f + 1, rk + 1)) ataN |= bit;
            bool alcanzaB = false, alcanzaN = false, delanteB = false, delanteN = false;
            bool bloqueaB = false, bloqueaN = false, conPeon = false;
            for (int k = 0; k < 8; k++) {
                // A white pawn on an adjacent file below this rank can attack it
                // some day; the same for black from above.
                if (k < rk && (hay(blanco, f - 1, k) || hay(blanco, f + 1, k))) alcanzaB = true;
                if (k > rk && (hay(negro, f - 1, k) || hay(negro, f + 1, k))) alcanzaN = true;
                if (hay(blanco, f, k) || hay(negro, f, k)) conPeon = true;
                if (k > rk && hay(blanco, f, k)) delanteB = true;
                if (k < rk && hay(negro, f, k)) delanteN = true;
                if (k > rk && (hay(negro, f, k) || hay(negro, f - 1, k) || hay(negro, f + 1, k))) bloqueaB = true;
                if (k < rk && (hay(blanco, f, k) || hay(blanco, f - 1, k) || hay(blanco, f + 1, k))) bloqueaN = true;
            }
            if (!alcanzaB) noB |= bit;
            if (!alcanzaN) noN |= bit;
            if (!conPeon) abiertas |= bit;
            if (delanteB) trasB |= bit;
            if (delanteN) trasN |= bit;
            if (hay(blanco, f, rk) && !bloqueaB) pasB |= bit;
            if (hay(negro, f, rk) && !bloqueaN) pasN |= bit;
        }
        bool sinPeones = (d.piezas[peon][blanco] | d.piezas[peon][negro]) == 0;
        if (sinPeones) noB = noN = 0;  // no pawn on the board: every mask is cleared
        const CEvaluacion& ev = r.registro;
        ASSERT_EQ(ev.ataquePeonBlanco, ataB) << fen;
        ASSERT_EQ(ev.ataquePeonNegro, ataN) << fen;
        ASSERT_EQ(ev.noAlcanceBlanco, noB) << fen;
        ASSERT_EQ(ev.noAlcanceNegro, noN) << fen;
        ASSERT_EQ(ev.pasadosBlancos, pasB) << fen;
        ASSERT_EQ(ev.pasadosNegros, pasN) << fen;
        ASSERT_EQ(ev.trasPeonBlanco, trasB) << fen;
        ASSERT_EQ(ev.trasPeonNegro, trasN) << fen;
        ASSERT_EQ(ev.columnasAbiertas, abiertas) << fen;
        ASSERT_EQ(ev.ocupacion, d.ocupadas[blanco] | d.ocupadas[negro]) << fen;
    }
}

#ifdef VARNAK_POPCNT_AT_LOAD
// What the positional terms write into the record: masks, occupancy, sums
// and every term's share.
std::vector<s64> Registro(const CEvaluacion& e) {
    return {s64(e.noAlcanceBlanco), s64(e.noAlcanceNegro), s64(e.ataquePeonBlanco), s64(e.ataquePeonNegro),
            s64(e.pasadosBlancos),  s64(e.pasadosNegros),  s64(e.trasPeonBlanco),   s64(e.trasPeonNegro),
            s64(e.ocupacion),       e.apertura,            e.final,                 e.peonesApertura,
            e.peonesFinal,          e.caballosApertura,    e.caballosFinal,         e.alfilesApertura,
            e.alfilesFinal,         e.damasApertura,       e.damasFinal,            e.torresApertura,
            e.torresFinal,          e.reyApertura,         e.reyFinal};
}
#endif

// The two copies of the bit-counting terms (eval/variante.h) leave the same
// record wherever the processor can run both.
TEST(Corpus, BothWaysOfCountingBitsGiveTheSameRecord) {
#ifndef VARNAK_POPCNT_AT_LOAD
    GTEST_SKIP() << "this build compiles one way of counting bits";
#else
    if (!__builtin_cpu_supports("popcnt")) GTEST_SKIP() << "no popcount instruction on this processor";
    int comparadas = 0;
    for (const std::string& fen : Corpus()) {
        CDiagrama d;
        Detalla(d, fen.c_str());
        CEvaluacion a{}, b{};
        Material(d, a);
        Material(d, b);
        if (ClasificaFinal(a) != finalNinguno) continue;
        sinPopcnt::TerminosPosicionales(d, a);
        conPopcnt::TerminosPosicionales(d, b);
        ASSERT_EQ(Registro(a), Registro(b)) << fen;
        comparadas++;
    }
    EXPECT_GT(comparadas, 300);
#endif
}

}  // namespace
