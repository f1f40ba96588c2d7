// The move word: its bit layout, its text and the predicates on it.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "board_util.h"

namespace {

TEST(CJugada, BitFieldsFromBitZeroUp) {
    // e2 is 12 (0x0C), e4 is 28, shifted by 6 gives 0x700, and the pawn, type 1, sits at bit 20:
    // together 0x0010070C.
    CJugada j(HazJugada(12, 28, peon));
    EXPECT_EQ(j.jugada, 0x0010070Cu);
    EXPECT_EQ(j.desglose.desde, 12u);
    EXPECT_EQ(j.desglose.hasta, 28u);
    EXPECT_EQ(j.desglose.pieza, u32(peon));
    CJugada k(0);
    // Writing through the fields and reading the whole word shows where each one lies. The weight
    // takes the top nine bits, so 511 is its largest value.
    k.desglose.desde = 63, k.desglose.hasta = 1, k.desglose.corona = 5, k.desglose.alpaso = 1;
    k.desglose.captura = 4, k.desglose.jaque = 1, k.desglose.pieza = 6, k.desglose.peso = 511;
    EXPECT_EQ(k.jugada, 63u | (1u << 6) | (5u << 12) | (1u << 15) | (4u << 16) | (1u << 19) | (6u << 20) | (511u << 23));
    EXPECT_EQ(PesoDe(k), 511u);
    // ConPeso replaces the old weight instead of adding to it, and leaves the other bits alone.
    EXPECT_EQ(ConPeso(k, 3) & kMascaraJugada, k.jugada & kMascaraJugada);
    EXPECT_EQ(PesoDe(ConPeso(k, 3)), 3u);
}

// The masks and the bit fields describe one layout: each field filled with
// ones is its mask, starting at its bit, and the masks tile the word.
TEST(CJugada, MasksMatchTheBitFields) {
    struct Campo {
        const char* nombre;
        // A bit field has no address, so each row brings a small function that fills its own
        // field.
        void (*llena)(CDesglose&);
        u32 mascara;
        int bit;
    };
    const Campo kCampos[] = {
        {"desde", [](CDesglose& d) { d.desde = 63; }, kMascaraDesde, kBitDesde},
        {"hasta", [](CDesglose& d) { d.hasta = 63; }, kMascaraHasta, kBitHasta},
        {"corona", [](CDesglose& d) { d.corona = 7; }, kMascaraCorona, kBitCorona},
        {"alpaso", [](CDesglose& d) { d.alpaso = 1; }, kMascaraAlPaso, kBitAlPaso},
        {"captura", [](CDesglose& d) { d.captura = 7; }, kMascaraCaptura, kBitCaptura},
        {"jaque", [](CDesglose& d) { d.jaque = 1; }, kMascaraJaque, kBitJaque},
        {"pieza", [](CDesglose& d) { d.pieza = 7; }, kMascaraPieza, kBitPieza},
        {"peso", [](CDesglose& d) { d.peso = 511; }, kMascaraPeso, kBitPeso},
    };
    u32 todas = 0;
    for (const Campo& c : kCampos) {
        CJugada j(0);
        c.llena(j.desglose);
        EXPECT_EQ(j.jugada, c.mascara) << c.nombre;
        // Subtracting from 0 in unsigned arithmetic leaves only the lowest bit after the AND:
        // 0xFC0 gives 0x40, which is 1 << 6.
        EXPECT_EQ(c.mascara & (0u - c.mascara), 1u << c.bit) << c.nombre;  // the lowest bit set
        // Checked before the mask is added to the sum, so a field overlapping an earlier one is
        // reported under its own name.
        EXPECT_EQ(todas & c.mascara, 0u) << c.nombre;
        todas |= c.mascara;
    }
    // No gap is left: 6 + 6 + 3 + 1 + 3 + 1 + 3 + 9 = 32 bits.
    EXPECT_EQ(todas, ~0u);
    EXPECT_EQ(kMascaraJugada, ~kMascaraPeso);
    // The low 15 bits hold from, to and promotion, the same three things the coordinate text
    // shows.
    EXPECT_EQ(kNombreJugada, 0x7FFFu);
}

TEST(TextoJugada, CoordinateText) {
    EXPECT_EQ(Texto(0x0010070C), "e2e4");
    EXPECT_EQ(Texto(HazJugada(49, 58, peon, caballo, caballo)), "b7c8n");
    EXPECT_EQ(Texto(HazJugada(9, 1, peon, 0, dama)), "b2b1q");
    EXPECT_EQ(Texto(HazJugada(4, 6, rey)), "e1g1");
    EXPECT_EQ(Texto(HazJugada(52, 60, peon, 0, torre)), "e7e8r");
    EXPECT_EQ(Texto(HazJugada(52, 60, peon, 0, alfil)), "e7e8b");
    // The weight does not reach the text.
    EXPECT_EQ(Texto(ConPeso(HazJugada(0, 63, dama), 400)), "a1h8");
    // The text goes into the caller's buffer, which comes back; each buffer
    // keeps its own text.
    char a[kLargoTextoJugada], b[kLargoTextoJugada];
    // On char pointers EXPECT_EQ compares addresses, while EXPECT_STREQ below compares the
    // characters.
    EXPECT_EQ(TextoJugada(HazJugada(0, 1, torre), a), a);
    EXPECT_EQ(TextoJugada(HazJugada(2, 3, torre), b), b);
    EXPECT_STREQ(a, "a1b1");
    EXPECT_STREQ(b, "c1d1");
    // A promotion uses every byte.
    EXPECT_EQ(strlen(TextoJugada(HazJugada(52, 60, peon, 0, dama), a)), size_t(kLargoTextoJugada - 1));
}

TEST(EsTactica, CapturesChecksAndPromotions) {
    EXPECT_FALSE(EsTactica(HazJugada(12, 28, peon)));
    EXPECT_TRUE(EsTactica(HazJugada(12, 21, peon, caballo)));
    EXPECT_TRUE(EsTactica(HazJugada(52, 60, peon, 0, dama)));
    EXPECT_TRUE(EsTactica(HazJugada(6, 21, caballo, 0, 0, 0, 1)));
    // Even the largest weight must not make a quiet move tactical.
    EXPECT_FALSE(EsTactica(ConPeso(HazJugada(6, 21, caballo), 511)));
}

TEST(CJugada, WeightIsNotPartOfTheMove) {
    const u32 a = HazJugada(6, 21, caballo), b = ConPeso(a, 77);
    // Two words for one move differ when their weights do, so moves have to be compared under
    // kMascaraJugada.
    EXPECT_NE(a, b);
    EXPECT_EQ(a & kMascaraJugada, b & kMascaraJugada);
}

TEST(PeonASeptima, PawnsReachingTheSeventh) {
    CDiagrama w = Tablero("4k3/8/4P3/8/8/8/8/4K3 w - -");
    EXPECT_TRUE(w.PeonASeptima(HazJugada(44, 52, peon)));
    CDiagrama b = Tablero("4k3/8/4p3/8/8/8/8/4K3 b - -");
    // The seventh is counted from the mover's side. For black it is rank 2, as with d3 to d2 (19
    // to 11) below, so a move to e7 does not count.
    EXPECT_FALSE(b.PeonASeptima(HazJugada(44, 52, peon)));
    CDiagrama n = Tablero("4k3/8/8/8/8/3p4/8/4K3 b - -");
    EXPECT_TRUE(n.PeonASeptima(HazJugada(19, 11, peon)));
    CDiagrama c = Tablero("4k3/8/4N3/8/8/8/8/4K3 w - -");
    EXPECT_FALSE(c.PeonASeptima(HazJugada(44, 54, caballo)));
    // The word claims a pawn going from a6 to a7, but a6 is empty: the answer depends on the
    // board's from-square, not only on the word.
    EXPECT_FALSE(c.PeonASeptima(HazJugada(40, 48, peon)));  // empty from-square
}

}  // namespace
