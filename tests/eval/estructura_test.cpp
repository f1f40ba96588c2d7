// The pawn-structure table: what it hands out is the computation for the
// sets asked about, whatever shared the slot before, and each thread has a
// table of its own.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <thread>
#include <vector>

#include "eval/estructura.h"

namespace {

std::vector<s64> Campos(const CEstructuraPeones& e) {
    return {s64(e.blancos),        s64(e.negros),          s64(e.ataqueBlanco),   s64(e.ataqueNegro),
            s64(e.noAlcanceBlanco), s64(e.noAlcanceNegro), s64(e.pasadosBlancos), s64(e.pasadosNegros),
            s64(e.trasBlanco),     s64(e.trasNegro),       s64(e.abiertas),        e.mg,                  e.eg,
            e.sinDobladosBlancos,  e.sinDobladosNegros};
}

std::vector<s64> Calculada(u64 blancos, u64 negros) {
    CEstructuraPeones e;
    CalculaEstructura(blancos, negros, e);
    return Campos(e);
}

struct Estructura {
    u64 blancos, negros;
};

// Every pairing of 100 random white sets (ranks 2 to 4) with 100 random
// black sets (ranks 5 to 7), so that many structures share one colour's
// pawns: grouped by slot, [i] holds the structures of slot i.
std::vector<std::vector<Estructura>> PorSlot() {
    std::mt19937_64 rng(1);
    std::vector<u64> blancos, negros;
    for (int i = 0; i < 100; i++) {
        blancos.push_back(rng() & rng() & 0x00000000FFFFFF00ull);
        negros.push_back(rng() & rng() & 0x00FFFFFF00000000ull);
    }
    std::vector<std::vector<Estructura>> slots(kEntradasEstructura);
    for (u64 b : blancos)
        for (u64 n : negros)
            if (b | n) slots[IndiceEstructura(b, n)].push_back({b, n});
    return slots;
}

// Structures that share a slot, looked up in turn: each lookup gives its
// own structure, never the one it displaced, also where the two have one
// colour's pawns in common (neighbours once the slot is sorted by either
// colour's set).
TEST(EstructuraPeones, StructuresSharingASlotNeverGetEachOthersEntry) {
    int mismosBlancos = 0, mismosNegros = 0;
    for (auto slot : PorSlot()) {
        for (u64 Estructura::*color : {&Estructura::blancos, &Estructura::negros}) {
            std::sort(slot.begin(), slot.end(),
                      [color](const Estructura& x, const Estructura& y) { return x.*color < y.*color; });
            for (size_t i = 0; i + 1 < slot.size(); i++) {
                const Estructura& a = slot[i];
                const Estructura& b = slot[i + 1];
                for (const Estructura* e : {&a, &b, &a, &a, &b})
                    ASSERT_EQ(Campos(EstructuraPeones(e->blancos, e->negros)), Calculada(e->blancos, e->negros));
                mismosBlancos += a.blancos == b.blancos;
                mismosNegros += a.negros == b.negros;
            }
        }
    }
    EXPECT_GT(mismosBlancos, 500);
    EXPECT_GT(mismosNegros, 500);
}

// Another thread filling the same slot with another structure leaves this
// thread's entry as it was.
TEST(EstructuraPeones, EachThreadHasItsOwnTable) {
    for (const auto& slot : PorSlot()) {
        if (slot.size() < 2) continue;
        const Estructura a = slot[0], b = slot[1];
        const CEstructuraPeones& propia = EstructuraPeones(a.blancos, a.negros);
        std::thread otro([b] { EstructuraPeones(b.blancos, b.negros); });
        otro.join();
        EXPECT_EQ(Campos(propia), Calculada(a.blancos, a.negros));
        return;
    }
    FAIL() << "no slot holds two structures";
}

}  // namespace
