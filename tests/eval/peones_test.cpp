// The pawn-structure term. Each expected pair is the whole term for the
// position, its parts named in the reason: passers by rank (r 1..6: -10, -4,
// 10, 32, 62, 100 / 11, 22, 35, 50, 67, 86), blocked passers -4/-16, in
// sparse endings -8 per step of the own king and +4 per step of the enemy
// king from the stop square, r^3 (or (r-1)^3 with a king ahead) outside the
// square, the escort bonuses; backward -11/-8, doubled -13/-16, no doubled
// pawn +9/+16 with two bishops and 0/+3 (white) without, isolated files
// +1/-8, front pawns 5/11.
#include "eval_util.h"

namespace {

TEST(Peones, NoPawnsClearsTheMasks) {
    CDiagrama d;
    CDetalleEval r = Detalla(d, "4k3/8/8/8/8/8/8/R3K3 w - -");
    EXPECT_EQ(r.mg[terminoPeones], 0);
    EXPECT_EQ(r.eg[terminoPeones], 0);
    const CEvaluacion& ev = r.registro;
    EXPECT_EQ(ev.noAlcanceBlanco | ev.noAlcanceNegro | ev.ataquePeonBlanco | ev.ataquePeonNegro, 0u);
    EXPECT_EQ(ev.pasadosBlancos | ev.pasadosNegros | ev.trasPeonBlanco | ev.trasPeonNegro, 0u);
    EXPECT_EQ(ev.ocupacion, (u64(1) << 0) | (u64(1) << 4) | (u64(1) << 60));
}

TEST(Peones, PassedPawnByRankAndBlocked) {
    const CasoTermino casos[] = {
        {"rnb1kbn1/8/8/P7/8/8/8/RNB1KBN1 w - -", 33, 42, "a5 r=4 32/50, a-file isolated +1/-8, pairs cancel"},
        {"r1b1kbn1/8/n7/P7/8/8/8/RNB1KBN1 w - -", 29, 26, "the same with a6 occupied: blocked -4/-16"},
        {"rnb1kbn1/8/P7/8/8/8/8/RNB1KBN1 w - -", 63, 59, "a6 r=5 62/67, isolated"},
        {"rnb1kbn1/P7/8/8/8/8/8/RNB1KBN1 w - -", 97, 62, "a7 r=6 100/86, blocked by the rook on a8, isolated"},
        {"rnb1kbn1/8/8/8/8/8/P7/RNB1KBN1 w - -", -10, 11, "a2 r=1 -10/11, a pawn on rank 2 marks no file"},
    };
    CompruebaTermino(terminoPeones, casos);
}

TEST(Peones, RuleOfTheSquare) {
    // White passer d4 (r=3) with the white king on e1, 4 steps from d5
    // (-32); a2/a7 keep the ending out of king-and-pawn against king and add
    // nothing but the isolated d-file (+1/-8).
    const CasoTermino casos[] = {
        {"8/p7/3k4/8/3P4/8/P7/4K3 w - -", 11, -1, "king d6 inside, 1 step (+4)"},
        {"8/p7/k7/8/3P4/8/P7/4K3 w - -", 11, 7, "king a6 inside (file 0 is not below 3 - 4), 3 steps"},
        {"8/p7/8/8/3P4/7k/P7/4K3 w - -", 11, 38, "king h3 outside (rank below 3): +27, 4 steps"},
        {"8/p7/3k4/8/3P4/8/P7/4K3 b - -", 11, -1, "black to move: d6 still inside"},
        {"8/p7/8/8/3P4/7k/P7/4K3 b - -", 11, 11, "black to move: the square reaches rank 3, h3 is inside"},
        // b6 (r=5): 62/67, e1 6 steps from b7 (-48), e8 3 steps (+12).
        {"4k3/7p/1P6/8/8/8/7P/4K3 w - -", 63, 148, "e8 outside (file 4 above 1 + 2): +125"},
        {"4k3/7p/1P6/8/8/8/7P/4K3 b - -", 63, 23, "black to move: file 4 is not above 1 + 3, inside"},
    };
    CompruebaTermino(terminoPeones, casos);
}

TEST(Peones, KingEscort) {
    const CasoTermino casos[] = {
        {"2K5/2P4p/8/5k2/8/8/7P/8 w - -", 97, 324,
         "c7 blocked by its king: -4/-16, 100/86, +12, outside with a king ahead 5^3 = 125, king on the stop "
         "square 125, isolated"},
        {"1k6/2PK3p/8/8/8/8/7P/8 b - -", 101, 290, "c7, d7 king attacks c8: 100/86, -8, +4, escort 216, isolated"},
        {"2K5/2P4p/4k3/8/8/8/7P/8 b - -", 97, 195,
         "c7 with its king on c8, e6 inside with black to move: a king on c8 does not attack c8 (no 216), the stop "
         "square's 125, blocked, +8, isolated"},
        {"3k4/7p/1PK5/8/8/8/7P/8 w - -", 63, 59, "b6 (r=5), king c6 beside it, not in front: no escort; -8, +8"},
        {"8/K6p/4k3/1P6/8/8/7P/8 w - -", 33, 110, "b5, king a7 two ranks ahead: 32/50, -8, +12, escort 64"},
        {"8/2K4p/4k3/1P6/8/8/7P/8 w - -", 33, 110, "b5, king c7: the same"},
        {"K7/p7/4k3/7P/8/8/P7/8 w - -", 33, -2, "h5, king a8: 32/50, -56, +12, no escort, isolated"},
        {"8/7p/2K1k3/1P6/8/8/7P/8 w - -", 33, 46, "b5, king c6 only one rank ahead: no escort"},
        {"K7/P6p/8/8/8/3k4/7P/8 w - -", 97, 207,
         "a7 blocked by its king on a8: -4/-16, 100/86, +20, outside 125, a rook pawn gets no second 125"},
        // The escort is for a defender without pieces: a black knight leaves
        // only the distances.
        {"1k6/2PK3p/8/8/8/8/7P/n7 b - -", 101, 74, "c7 escorted but black has a knight: 100/86, -8, +4"},
        {"2K5/2P4p/8/5k2/8/8/7P/n7 w - -", 97, 199,
         "c7 with its king on c8 against a knight: still outside (+125), but no king-on-the-stop-square 125"},
    };
    CompruebaTermino(terminoPeones, casos);
}

TEST(Peones, BackwardDoubledIsolatedFront) {
    const CasoTermino casos[] = {
        {"4k3/p7/8/4p3/4P3/3P4/P7/4K3 w - -", -7, 11,
         "d3 backward (stop d4 attacked by e5) -11/-8, black's e-file isolated -1/+8, front 3 - 2"},
        {"4k3/8/8/4p3/4P3/3P4/8/4K3 w - -", 4, 19, "black has one pawn: no backward pawn counted"},
        {"4k3/4p2p/8/3P4/8/8/7P/4K3 w - -", 12, 0,
         "e7 backward +11/+8; d5 would qualify but rank 5 is never backward; d-file isolated"},
        {"rn2k1n1/4p3/8/8/8/4P3/4P3/RNB1KB2 w - -", -12, -27,
         "e2/e3 one doubled pawn -13/-16, black without pair 0/-3, e-file isolated"},
        {"rn2k1n1/4p3/8/8/8/4P3/8/RNB1KB2 w - -", 10, 5, "no doubled pawn and two bishops +9/+16, black 0/-3"},
        {"4k3/4p3/8/8/8/8/4P3/2BBKB2 w - -", 0, 0, "three bishops are no pair: 0/+3 for white against black's 0/-3"},
        {"k7/pp6/8/8/1P6/8/P7/K7 w - -", 1, -8, "a2 and b4: file b is isolated, file a is not marked"},
    };
    CompruebaTermino(terminoPeones, casos);
}

}  // namespace
