// Material, game phase and the piece-pair terms. All of them follow from the
// piece counts alone, which repeat from node to node far more than
// positions do: they are computed once per material in a small table of
// each thread, keyed by the board's material word itself (so an entry
// found is that material's own), and copied into the record from there.
#include <cstddef>
#include <cstring>

#include "eval/terminos.h"
#include "eval/parametros.h"

namespace {

// The counts and the phase are one run of bytes in the record, copied whole.
const size_t kInicioCuentas = offsetof(CEvaluacion, menoresBlancos);
const size_t kBytesCuentas = offsetof(CEvaluacion, pocasPiezas) + 1 - kInicioCuentas;
static_assert(kBytesCuentas == 17, "the counts of CEvaluacion lie side by side, menoresBlancos to pocasPiezas");

struct CEntradaMaterial {
    u64 firma;   // the key: the board's firmaMaterial
    int mg, eg;  // material and piece pairs, white's view
    u8 cuentas[kBytesCuentas];
};

// Zeroed at the thread's start: a board always has its two kings, so no
// material word is 0 and an empty slot never passes for a filled one.
const int kEntradasMaterial = 64;
thread_local CEntradaMaterial tablaMaterial[kEntradasMaterial];

int IndiceMaterial(u64 firma) { return int((firma * 0x9E3779B97F4A7C15ull) >> 58); }

void CuentaMaterial(const CDiagrama& d, CEvaluacion& ev) {
    ev.caballosBlancos = u8(d.numPiezas[blanco * 8 + caballo]);
    ev.caballosNegros = u8(d.numPiezas[negro * 8 + caballo]);
    ev.alfilesBlancos = u8(d.numPiezas[blanco * 8 + alfil]);
    ev.alfilesNegros = u8(d.numPiezas[negro * 8 + alfil]);
    ev.damasBlancas = u8(d.numPiezas[blanco * 8 + dama]);
    ev.damasNegras = u8(d.numPiezas[negro * 8 + dama]);
    ev.peonesBlancos = u8(d.numPiezas[blanco * 8 + peon]);
    ev.peonesNegros = u8(d.numPiezas[negro * 8 + peon]);
    ev.menoresBlancos = u8(ev.caballosBlancos + ev.alfilesBlancos);
    ev.menoresNegros = u8(ev.caballosNegros + ev.alfilesNegros);
    ev.menores = u8(ev.menoresBlancos + ev.menoresNegros);
    ev.torres = u8(d.numPiezas[blanco * 8 + torre] + d.numPiezas[negro * 8 + torre]);
    ev.damas = u8(ev.damasBlancas + ev.damasNegras);
    ev.peones = u8(ev.peonesBlancos + ev.peonesNegros);

    // 0 with the starting material, 32 with no piece left but kings and pawns.
    ev.cuentaFase = s8(32 - ev.menores - 3 * ev.torres - 6 * ev.damas);
    int f = ev.cuentaFase / 2;
    if (f > 15) f = 15;
    if (ev.cuentaFase < 0) f = 0;
    ev.fase = u8(f);

    ev.pocasPiezas = (d.CuentaPiezas(blanco) < 3 || d.CuentaPiezas(negro) < 3) ? 1 : 0;
}

void ValoraMaterial(const CDiagrama& d, CEvaluacion& ev) {
    const int w = blanco * 8, b = negro * 8;
    const int* n = d.numPiezas;
    int m = 100 * (n[w + peon] - n[b + peon]) + 350 * (n[w + caballo] - n[b + caballo]) +
            360 * (n[w + alfil] - n[b + alfil]) + 550 * (n[w + torre] - n[b + torre]) +
            1080 * (n[w + dama] - n[b + dama]);
    int mg = m, eg = m;

    // Exactly two: a third bishop after a promotion earns nothing.
    const PesoPar* pares[3] = {&parametros.parejaCaballos, &parametros.parejaAlfiles, &parametros.parejaTorres};
    for (int k = caballo; k <= torre; k++) {
        const PesoPar& p = *pares[k - caballo];
        if (n[w + k] == 2) mg += p.mg, eg += p.eg;
        if (n[b + k] == 2) mg -= p.mg, eg -= p.eg;
    }

    ev.materialApertura = mg;
    ev.materialFinal = eg;
}

const CEntradaMaterial& EntradaMaterial(const CDiagrama& d) {
    CEntradaMaterial& e = tablaMaterial[IndiceMaterial(d.firmaMaterial)];
    if (e.firma != d.firmaMaterial) {
        CEvaluacion ev;
        CuentaMaterial(d, ev);
        ValoraMaterial(d, ev);
        e.firma = d.firmaMaterial;
        e.mg = ev.materialApertura;
        e.eg = ev.materialFinal;
        memcpy(e.cuentas, reinterpret_cast<const char*>(&ev) + kInicioCuentas, kBytesCuentas);
    }
    return e;
}

}  // namespace

void MaterialContado(const CDiagrama& d, CEvaluacion& ev) {
    CuentaMaterial(d, ev);
    ValoraMaterial(d, ev);
    ev.casillaRey[blanco] = __builtin_ctzll(d.piezas[rey][blanco]);
    ev.casillaRey[negro] = __builtin_ctzll(d.piezas[rey][negro]);
    ev.valor = 0;
    ev.apertura = ev.materialApertura;
    ev.final = ev.materialFinal;
}

void Material(const CDiagrama& d, CEvaluacion& ev) {
    const CEntradaMaterial& e = EntradaMaterial(d);
    memcpy(reinterpret_cast<char*>(&ev) + kInicioCuentas, e.cuentas, kBytesCuentas);
    ev.casillaRey[blanco] = __builtin_ctzll(d.piezas[rey][blanco]);
    ev.casillaRey[negro] = __builtin_ctzll(d.piezas[rey][negro]);
    ev.valor = 0;
    ev.materialApertura = ev.apertura = e.mg;
    ev.materialFinal = ev.final = e.eg;
}

int EvaluaMaterial(const CDiagrama& d, CEvaluacion& ev) {
    Material(d, ev);
    const int v = Mezcla(ev);
    ev.valor = v;
    return d.ColorJuegan == blanco ? v : -v;
}

int EvaluaMaterial(const CDiagrama& d) {
    CEvaluacion ev;
    return EvaluaMaterial(d, ev);
}
