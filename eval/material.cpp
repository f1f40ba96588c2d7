// Material, game phase and the piece-pair terms.
#include "board/Diagrama.h"
#include "eval/parametros.h"

void CDiagrama::CuentaMaterial() {
    casillaRey[blanco] = __builtin_ctzll(piezas[rey][blanco]);
    casillaRey[negro] = __builtin_ctzll(piezas[rey][negro]);

    caballosBlancos = u8(numPiezas[blanco * 8 + caballo]);
    caballosNegros = u8(numPiezas[negro * 8 + caballo]);
    alfilesBlancos = u8(numPiezas[blanco * 8 + alfil]);
    alfilesNegros = u8(numPiezas[negro * 8 + alfil]);
    damasBlancas = u8(numPiezas[blanco * 8 + dama]);
    damasNegras = u8(numPiezas[negro * 8 + dama]);
    peonesBlancos = u8(numPiezas[blanco * 8 + peon]);
    peonesNegros = u8(numPiezas[negro * 8 + peon]);
    menoresBlancos = u8(caballosBlancos + alfilesBlancos);
    menoresNegros = u8(caballosNegros + alfilesNegros);
    menores = u8(menoresBlancos + menoresNegros);
    torres = u8(numPiezas[blanco * 8 + torre] + numPiezas[negro * 8 + torre]);
    damas = u8(damasBlancas + damasNegras);
    peones = u8(peonesBlancos + peonesNegros);

    // 0 with the starting material, 32 with no piece left but kings and pawns.
    cuentaFase = s8(32 - menores - 3 * torres - 6 * damas);
    int f = cuentaFase / 2;
    if (f > 15) f = 15;
    if (cuentaFase < 0) f = 0;
    fase = u8(f);

    pocasPiezas = (CuentaPiezas(blanco) < 3 || CuentaPiezas(negro) < 3) ? 1 : 0;
}

void CDiagrama::ValoraMaterial() {
    const int w = blanco * 8, b = negro * 8;
    int m = 100 * (numPiezas[w + peon] - numPiezas[b + peon]) + 350 * (numPiezas[w + caballo] - numPiezas[b + caballo]) +
            360 * (numPiezas[w + alfil] - numPiezas[b + alfil]) + 550 * (numPiezas[w + torre] - numPiezas[b + torre]) +
            1080 * (numPiezas[w + dama] - numPiezas[b + dama]);
    int mg = m, eg = m;

    // Exactly two: a third bishop after a promotion earns nothing.
    const PesoPar* pares[3] = {&parametros.parejaCaballos, &parametros.parejaAlfiles, &parametros.parejaTorres};
    for (int k = caballo; k <= torre; k++) {
        const PesoPar& p = *pares[k - caballo];
        if (numPiezas[w + k] == 2) mg += p.mg, eg += p.eg;
        if (numPiezas[b + k] == 2) mg -= p.mg, eg -= p.eg;
    }

    materialApertura = mg;
    materialFinal = eg;
    apertura += mg;
    final += eg;
}

int CDiagrama::EvaluaMaterial() {
    valor = 0;
    apertura = 0;
    final = 0;
    CuentaMaterial();
    ValoraMaterial();
    int v = (apertura * (15 - fase) + final * fase) / 15;
    valor = v;
    return ColorJuegan == blanco ? v : -v;
}
