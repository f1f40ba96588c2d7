// The slider lookup table and its entries. The table is filled by walking
// the rays over every blocker set of every square, so it owes nothing to the
// line lookups it is tested against.
#include "board/magia.h"

#include <cstddef>

CMagia magiaTorre[64];
CMagia magiaAlfil[64];

// Found by the seeded search of tests/board/magia_test.cpp: for each square,
// rooks first, the first sparse candidate (the AND of three draws) that maps
// every blocker set of the square to an index whose entry holds its attacks.
// Any multiplier that passes would do; these are kept so that every build
// has the same table.
const u64 kMultiplicadorTorre[64] = {
    0x0080002040008014ull, 0x0100104000290081ull, 0x0280100020008008ull, 0x0680055000080180ull,
    0xA100029100080004ull, 0x0200040102008810ull, 0x0600010A00140588ull, 0x2880010000402080ull,
    0x0C80800090284000ull, 0x0C01400020005009ull, 0x0008802003811001ull, 0x0106000844201200ull,
    0x4401001005000801ull, 0x1000808004000200ull, 0x8204005162180410ull, 0x0082000044022081ull,
    0x1000888000400020ull, 0x08900A4000502000ull, 0x0801010020001040ull, 0x0500210009001000ull,
    0x0308808004000800ull, 0x00A0808002000400ull, 0x0000010100020004ull, 0x0244020000408401ull,
    0x0210400980008120ull, 0x304000818040A004ull, 0x010602820010A840ull, 0x0000080480100080ull,
    0x0100080080800400ull, 0x0000200801100440ull, 0x0049000100020004ull, 0x1000008200010044ull,
    0x0000804000800022ull, 0x0000402000401004ull, 0x0020042480801000ull, 0x0090100021000901ull,
    0x0284040280800800ull, 0x0822001006000418ull, 0x01A3020104001008ull, 0x000008890A000044ull,
    0x0000208040008000ull, 0x0010004020004002ull, 0x0B50200010008080ull, 0x0200081001010020ull,
    0x4828000400088080ull, 0x1094008002008004ull, 0x0004040200010100ull, 0x200890C2840A0005ull,
    0x0020208000400080ull, 0xA000802841020A00ull, 0x0600100080200080ull, 0x0203040820100100ull,
    0x0220040800110100ull, 0x2205000400222900ull, 0x2000251008120C00ull, 0x0200440080410A00ull,
    0x2114402082090012ull, 0x10C4110040082281ull, 0x4884408021100A02ull, 0x0004040821001001ull,
    0x0042000408201102ull, 0x8401000802040001ull, 0x4000209041020804ull, 0x0000004789040122ull,
};
const u64 kMultiplicadorAlfil[64] = {
    0x2040103400848010ull, 0x0604842084050040ull, 0x8010044080200001ull, 0x0008208020E00400ull,
    0x40440421400A0180ull, 0xAB10822060021200ull, 0x000404A228A0013Cull, 0x0222020901080230ull,
    0x0000400888010040ull, 0x8062200800908080ull, 0x2001410242004000ull, 0x0001082A41000100ull,
    0x0080211040A90001ull, 0x1810082824102040ull, 0x0410044110882001ull, 0x0082810080A42000ull,
    0x0143002084040083ull, 0x0402100810140090ull, 0x00840A0800242200ull, 0x0008002082810010ull,
    0x0894218202010002ull, 0x0112804808010841ull, 0x404040040208A400ull, 0x4186002822094410ull,
    0x1004048120291041ull, 0x0002820030440800ull, 0x000444002800240Aull, 0x0014010000200980ull,
    0x1041004094004048ull, 0x060442000D010101ull, 0x1028284802011404ull, 0x0414820002210408ull,
    0x0002210402501020ull, 0x0402282E00041062ull, 0xC014020814B10140ull, 0x0018400820020200ull,
    0x0040010010110040ull, 0xB0E0240101042080ull, 0x02212214000A2504ull, 0xB904910344010401ull,
    0x0028082310020900ull, 0x3204240A22100804ull, 0x8000620030011200ull, 0x0100402014400802ull,
    0x0000110212049400ull, 0x4008610800200600ull, 0x0402440124100203ull, 0x3010010040820908ull,
    0x0006081405041040ull, 0xA040410808020000ull, 0x0000002108082106ull, 0x10100400208820A0ull,
    0x0412004002820900ull, 0x00044A5010008180ull, 0x5061820428008800ull, 0x1020811400808200ull,
    0x100A444208200200ull, 0x000000840401A400ull, 0x80404062406C1020ull, 0x400120000A0A0200ull,
    0x0004800040114110ull, 0x6003000902484200ull, 0x4040082210020614ull, 0xC0480994080204A0ull,
};

namespace {

struct Direccion {
    int df, dr;
};
constexpr Direccion kDireccionesTorre[4] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
constexpr Direccion kDireccionesAlfil[4] = {{1, 1}, {-1, 1}, {1, -1}, {-1, -1}};

constexpr bool EnTablero(int f, int r) { return f >= 0 && f < 8 && r >= 0 && r < 8; }

// The attacks from sq along the four directions over the blockers in
// ocupacion; with soloBloqueos, only the squares a blocker on them could
// shorten a ray at: each ray without its last square.
constexpr u64 Rayos(int sq, u64 ocupacion, const Direccion (&dirs)[4], bool soloBloqueos) {
    u64 a = 0;
    for (const Direccion& d : dirs) {
        for (int f = (sq & 7) + d.df, r = (sq >> 3) + d.dr; EnTablero(f, r); f += d.df, r += d.dr) {
            if (soloBloqueos && !EnTablero(f + d.df, r + d.dr)) break;
            const u64 b = u64(1) << (r * 8 + f);
            a |= b;
            if (ocupacion & b) break;
        }
    }
    return a;
}

constexpr int Bits(u64 b) {
    int n = 0;
    for (; b; b &= b - 1) n++;
    return n;
}

constexpr int Entradas(const Direccion (&dirs)[4]) {
    int n = 0;
    for (int sq = 0; sq < 64; sq++) n += 1 << Bits(Rayos(sq, 0, dirs, true));
    return n;
}

// 102400 rook entries and 5248 bishop entries, about 840 KB.
constexpr int kEntradasTorre = Entradas(kDireccionesTorre);
constexpr int kEntradasAlfil = Entradas(kDireccionesAlfil);
u64 tabla[kEntradasTorre + kEntradasAlfil];

// Fills the entries of one kind from *libre on and returns the next free one.
u64* Llena(CMagia (&magias)[64], const u64 (&multiplicadores)[64], const Direccion (&dirs)[4], u64* libre) {
    for (int sq = 0; sq < 64; sq++) {
        CMagia& m = magias[sq];
        m.mascara = Rayos(sq, 0, dirs, true);
        m.multiplicador = multiplicadores[sq];
        m.desplazamiento = u32(64 - Bits(m.mascara));
        m.ataques = libre;
        // Every subset of the mask, by the carry-rippler walk.
        u64 bloqueos = 0;
        do {
            libre[IndiceMagia(m, bloqueos)] = Rayos(sq, bloqueos, dirs, false);
            bloqueos = (bloqueos - m.mascara) & m.mascara;
        } while (bloqueos);
        libre += size_t(1) << Bits(m.mascara);
    }
    return libre;
}

}  // namespace

void IniciaMagia() {
    u64* libre = Llena(magiaTorre, kMultiplicadorTorre, kDireccionesTorre, tabla);
    Llena(magiaAlfil, kMultiplicadorAlfil, kDireccionesAlfil, libre);
}
