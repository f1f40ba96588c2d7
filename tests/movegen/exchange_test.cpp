// The counting rules of the exchange tests, on the attack information of a
// prepared picker.
#include <gtest/gtest.h>

#include "board/attacks.h"
#include "board/bitboard.h"
#include "board/magia.h"
#include "tests/movegen/azar.h"
#include "tests/movegen/comun.h"

namespace {

int Casilla(const char* c) { return (c[0] - 'a') + 8 * (c[1] - '1'); }

TEST(Intercambio, Atacantes) {
    struct Caso {
        const char* fen;
        const char* casilla;
        int color, cuenta;
    } casos[] = {
        // A rook behind a rook, a queen behind a rook.
        {"4k3/8/8/8/8/8/R7/R3K3 w - - 0 1", "a8", blanco, 2},
        {"4k3/8/8/8/8/8/R7/Q3K3 w - - 0 1", "a8", blanco, 2},
        // A bishop behind a queen on the long diagonal.
        {"4k3/8/8/8/8/8/1Q6/B3K3 w - - 0 1", "h8", blanco, 2},
        // The queen on a5 reaches the bishop on c3 and has e5 on its rank:
        // counted behind the bishop although the three squares share no
        // line; reaching e5 directly it counts again, and so does the bishop
        // behind it.
        {"4k3/8/8/Q1p5/8/2B5/8/4K3 w - - 0 1", "e5", blanco, 2},
        {"4k3/8/8/Q7/8/2B5/8/4K3 w - - 0 1", "e5", blanco, 4},
        // Pawns from below for white, from above for black; the king.
        {"4k3/8/8/8/8/2P1P3/8/4K3 w - - 0 1", "d4", blanco, 2},
        {"4k3/8/8/2p1p3/8/8/8/4K3 w - - 0 1", "d4", negro, 2},
        {"4k3/8/8/2p1p3/8/8/8/4K3 w - - 0 1", "d6", negro, 0},
        {"4k3/8/8/8/8/8/8/4K3 w - - 0 1", "d2", blanco, 1},
        // Knights, each one.
        {"4k3/8/8/8/8/1N3N2/8/4K3 w - - 0 1", "d4", blanco, 2},
        // A blocked rook does not count.
        {"4k3/8/8/8/8/8/P7/R3K3 w - - 0 1", "a8", blanco, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.fen) + " " + c.casilla);
        CDiagrama d;
        ASSERT_TRUE(Lee(d, c.fen));
        CSort sort(d, modoBusqueda);
        sort.PreparaAtaques();
        EXPECT_EQ(sort.Atacantes(Casilla(c.casilla), c.color), c.cuenta);
    }
}

TEST(Intercambio, MenorAtacanteTakesTheCheapestEnemyPiece) {
    struct Caso {
        const char* fen;
        const char* casilla;
        int valor;
    } casos[] = {
        {"4k3/8/8/3p4/8/2n5/8/4K3 w - - 0 1", "e4", 100},
        {"4k3/8/8/8/8/2n5/8/4K3 w - - 0 1", "e4", 300},
        {"4k3/8/8/8/8/8/6b1/4K3 w - - 0 1", "e4", 300},
        {"4k3/8/8/8/8/8/4r3/4K3 w - - 0 1", "e4", 500},
        {"4k3/8/8/8/8/8/4q3/4K3 w - - 0 1", "e4", 900},
        // The king is not considered.
        {"8/8/8/4k3/8/8/8/4K3 w - - 0 1", "e4", 30000},
        // For black the attackers are white pawns below the square.
        {"4k3/8/8/8/8/3P4/8/4K3 b - - 0 1", "e4", 100},
        {"4k3/8/8/8/8/3P4/8/4K3 b - - 0 1", "e2", 30000},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.fen) + " " + c.casilla);
        CDiagrama d;
        ASSERT_TRUE(Lee(d, c.fen));
        CSort sort(d, modoBusqueda);
        sort.PreparaAtaques();
        EXPECT_EQ(sort.MenorAtacante(Casilla(c.casilla)), c.valor);
    }
}

struct CasoJuicio {
    const char* fen;
    const char* jugada;
    bool resultado;
};

void Juzga(const CasoJuicio& c, bool captura) {
    SCOPED_TRACE(std::string(c.fen) + " " + c.jugada);
    CDiagrama d;
    ASSERT_TRUE(Lee(d, c.fen));
    CJugada w = Generada(d, c.jugada);
    ASSERT_NE(w, 0u);
    CSort sort(d, modoBusqueda);
    sort.PreparaAtaques();
    EXPECT_EQ(captura ? sort.CapturaBuena(&w) : sort.EsSegura(w), c.resultado);
}

TEST(Intercambio, CapturaBuena) {
    const CasoJuicio casos[] = {
        {"4k3/8/8/3n4/4P3/8/8/4K3 w - - 0 1", "e4d5", true},            // pawn takes knight
        {"4k3/8/2p5/3b4/8/4N3/8/4K3 w - - 0 1", "e3d5", false},         // knight takes bishop: counted
        {"4k3/8/2p5/3b4/4P3/4N3/8/4K3 w - - 0 1", "e3d5", true},
        {"4k3/8/2p5/3n4/8/8/6B1/4K3 w - - 0 1", "g2d5", false},         // bishop takes knight: counted
        {"4k3/8/2p5/3n4/8/2N5/6B1/4K3 w - - 0 1", "g2d5", true},
        {"4k3/8/2p5/3p4/8/8/8/3QK3 w - - 0 1", "d1d5", false},          // pawn defends the pawn
        {"4k3/4n3/8/8/8/8/8/4RK2 w - - 0 1", "e1e7", false},            // only the king defends
        {"4k3/4n3/8/8/8/8/4R3/4RK2 w - - 0 1", "e2e7", true},
        {"3rk3/P7/8/8/8/8/8/4K3 w - - 0 1", "a7a8q", false},            // contested promotion
        {"3rk3/P7/1N6/8/8/8/8/4K3 w - - 0 1", "a7a8q", false},          // equal numbers
        {"3rk3/P7/1N6/3B4/8/8/8/4K3 w - - 0 1", "a7a8q", true},         // supported
        {"4k3/P7/8/8/8/8/8/4K3 w - - 0 1", "a7a8b", false},             // unsupported under-promotion
        {"4k3/P7/1N6/8/8/8/8/4K3 w - - 0 1", "a7a8b", true},
    };
    for (const CasoJuicio& c : casos) Juzga(c, true);
}

TEST(Intercambio, EsSegura) {
    const CasoJuicio casos[] = {
        {"4k3/8/8/8/4p3/8/8/4K1N1 w - - 0 1", "g1f3", false},  // a pawn guards f3
        {"4k3/8/8/8/4p3/8/8/4K1N1 w - - 0 1", "g1h3", true},   // unattacked
        // A queen onto a square the enemy queen guards: the mover counts,
        // so it needs a second piece.
        {"3qk3/8/8/8/8/8/8/3QK3 w - - 0 1", "d1d5", false},
        {"3qk3/8/8/8/8/5B2/8/3QK3 w - - 0 1", "d1d5", true},
        // A rook onto a square a knight guards: cheaper attacker.
        {"4k3/8/8/8/2n5/8/8/R3K3 w - - 0 1", "a1a3", false},
        // A white single step onto a contested square, whatever the defence.
        {"4k3/8/3n4/8/8/3PPP2/8/4K3 w - - 0 1", "e3e4", false},
        // Black single steps need no more than equal numbers.
        {"4k3/8/3ppp2/8/8/3N4/8/4K3 b - - 0 1", "e6e5", true},
        {"4k3/8/4pp2/8/8/3N4/8/4K3 b - - 0 1", "e6e5", true},
        {"4k3/8/4p3/8/8/3N4/8/4K3 b - - 0 1", "e6e5", false},
        // A double step is let through.
        {"4k3/4p3/8/8/8/3N4/8/4K3 b - - 0 1", "e7e5", true},
    };
    for (const CasoJuicio& c : casos) Juzga(c, false);
}

// The counting rules piece by piece, as the exchange tests first counted:
// each piece's own attack set over the occupancy (the line lookups), and
// behind each slider that reaches the square, the pieces whose attack sets
// reach the slider and whose empty-board lines hold the square.
struct CPieza {
    int casilla;
    u64 ataques;
};

std::vector<CPieza> Piezas(const CDiagrama& d, int kind, int color) {
    const u64 occ = d.ocupadas[blanco] | d.ocupadas[negro];
    std::vector<CPieza> v;
    for (u64 b = d.piezas[kind][color]; b;) {
        const int sq = popFirstBit(b);
        u64 a = 0;
        if (kind == peon) a = pieceAttacks[color == blanco ? 7 : peon][sq];
        if (kind == caballo || kind == rey) a = pieceAttacks[kind][sq];
        if (kind == alfil || kind == dama) a |= diagAttacks(occ, sq) | antidiagAttacks(occ, sq);
        if (kind == torre || kind == dama) a |= rankAttacks(occ, sq) | fileAttacks(occ, sq);
        v.push_back({sq, a});
    }
    return v;
}

int AtacantesPiezaAPieza(const CDiagrama& d, int casilla, int c) {
    const u64 b = u64(1) << casilla;
    auto detras = [&](const CPieza& primero, std::initializer_list<int> kinds) {
        int n = 0;
        for (int k : kinds)
            for (const CPieza& p : Piezas(d, k, c))
                if ((p.ataques & (u64(1) << primero.casilla)) && (pieceAttacks[k][p.casilla] & b)) n++;
        return n;
    };
    int cuenta = 0;
    for (int k : {peon, caballo, rey})
        for (const CPieza& p : Piezas(d, k, c)) cuenta += (p.ataques & b) != 0;
    for (const CPieza& p : Piezas(d, alfil, c))
        if (p.ataques & b) cuenta += 1 + detras(p, {dama});
    for (const CPieza& p : Piezas(d, torre, c))
        if (p.ataques & b) cuenta += 1 + detras(p, {dama, torre});
    for (const CPieza& p : Piezas(d, dama, c))
        if (p.ataques & b) cuenta += 1 + detras(p, {alfil, torre});
    return cuenta;
}

int MenorAtacantePiezaAPieza(const CDiagrama& d, int casilla) {
    const int o = d.ColorJuegan ^ 1;
    for (int k : {peon, caballo, alfil, torre, dama})
        for (const CPieza& p : Piezas(d, k, o))
            if (p.ataques & (u64(1) << casilla)) return valorPieza[k];
    return kSinAtacante;
}

TEST(Intercambio, CountsAgreeWithThePieceByPieceRuleOnRandomPositions) {
    int detras = 0, posiciones = 0;
    for (const std::string& fen : PosicionesAlAzar(2024, 3, 60)) {
        CDiagrama d;
        ASSERT_TRUE(Lee(d, fen.c_str()));
        CSort sort(d, modoBusqueda);
        sort.PreparaAtaques();
        for (int sq = 0; sq < 64; sq++) {
            for (int c = blanco; c <= negro; c++) {
                const int esperada = AtacantesPiezaAPieza(d, sq, c);
                ASSERT_EQ(sort.Atacantes(sq, c), esperada) << fen << " square " << sq << " colour " << c;
                int directos = 0;
                for (int k = peon; k <= rey; k++)
                    for (const CPieza& p : Piezas(d, k, c)) directos += (p.ataques >> sq) & 1;
                detras += esperada > directos;
            }
            ASSERT_EQ(sort.MenorAtacante(sq), MenorAtacantePiezaAPieza(d, sq)) << fen << " square " << sq;
        }
        posiciones++;
    }
    EXPECT_GT(posiciones, 3000) << posiciones;
    // The pieces behind a first attacker, the rule's subtle part, came up often.
    EXPECT_GT(detras, 5000) << detras << " in " << posiciones;
}

// The unions of every piece's attacks but the pawns', as the picker keeps
// them for both sides once the enemy's is asked for, and the test of one
// square from its own lines, against the pieces' own attack sets.
TEST(Intercambio, AttackUnionsAndSquareTestsAgreeWithEveryPiece) {
    for (const std::string& fen : PosicionesAlAzar(2025, 2, 60)) {
        CDiagrama d;
        ASSERT_TRUE(Lee(d, fen.c_str()));
        CSortAbierto sort(d, modoBusqueda);
        sort.PreparaAtaques();
        sort.PreparaRival();
        const u64 occ = d.ocupadas[blanco] | d.ocupadas[negro];
        for (int c = blanco; c <= negro; c++) {
            u64 union_ = 0;
            for (int k = caballo; k <= rey; k++)
                for (const CPieza& p : Piezas(d, k, c)) union_ |= p.ataques;
            ASSERT_EQ(sort.ataques[c][0][0], union_) << fen << " colour " << c;
            for (int sq = 0; sq < 64; sq++) {
                const bool atacada = sort.AtacantesSinPeones(sq, c, AtaquesAlfil(occ, sq), AtaquesTorre(occ, sq)) != 0;
                ASSERT_EQ(atacada, ((union_ >> sq) & 1) != 0) << fen << " square " << sq << " colour " << c;
            }
        }
    }
}

}  // namespace
