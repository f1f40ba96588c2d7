#include "eval/estructura.h"

#include "board/bitboard.h"
#include "board/mascaras.h"
#include "eval/parametros.h"

namespace {

// Zeroed at the thread's start: every slot holds the key of a board without
// pawns, which is never looked up, so an empty slot never passes for a
// filled one. One table a thread keeps the searches of different threads
// from ever writing to the same entry.
thread_local CEstructuraPeones tabla[kEntradasEstructura];

bool MasDeUno(u64 b) { return (b & (b - 1)) != 0; }

}  // namespace

// The top byte of a multiplicative mix of both sets.
int IndiceEstructura(u64 blancos, u64 negros) {
    return int(((blancos * 0x9E3779B97F4A7C15ull) ^ (negros * 0xC2B2AE3D27D4EB4Full)) >> 56);
}

void CalculaEstructura(u64 WP, u64 BP, CEstructuraPeones& e) {
    e.blancos = WP;
    e.negros = BP;
    e.ataqueBlanco = ((WP & ~kColumnaH) << 9) | ((WP & ~kColumnaA) << 7);
    e.ataqueNegro = ((BP >> 9) & ~kColumnaH) | ((BP >> 7) & ~kColumnaA);
    e.noAlcanceBlanco = ~RellenoNorte(e.ataqueBlanco);
    e.noAlcanceNegro = ~RellenoSur(e.ataqueNegro);
    e.pasadosBlancos = WP & ~RellenoSur(BP) & ~RellenoSur(e.ataqueNegro);
    e.pasadosNegros = BP & ~RellenoNorte(WP) & ~RellenoNorte(e.ataqueBlanco);
    e.trasBlanco = RellenoSur(WP >> 8);
    e.trasNegro = RellenoNorte(BP << 8);
    e.abiertas = ~RellenoSur(RellenoNorte(WP | BP));

    int mg = 0, eg = 0;
    const PesoPar base = parametros.pasadoBase, lineal = parametros.pasadoLineal,
                  cuadratico = parametros.pasadoCuadratico;
    for (u64 p = e.pasadosBlancos; p;) {
        const int r = popFirstBit(p) >> 3;
        mg += base.mg + r * lineal.mg + r * r * cuadratico.mg;
        eg += base.eg + r * lineal.eg + r * r * cuadratico.eg;
    }
    for (u64 p = e.pasadosNegros; p;) {
        const int r = 7 - (popFirstBit(p) >> 3);
        mg -= base.mg + r * lineal.mg + r * r * cuadratico.mg;
        eg -= base.eg + r * lineal.eg + r * r * cuadratico.eg;
    }

    // A backward pawn cannot be defended by its neighbours and cannot safely
    // advance; with a single pawn on a side the notion means nothing.
    if (MasDeUno(WP) && MasDeUno(BP)) {
        const u64 libres = ~(WP | BP);
        u64 retrasadosB = WP & (kFila2 | kFila3 | kFila4) & ~e.ataqueNegro & ~e.pasadosBlancos & ~e.ataqueBlanco &
                          ((e.ataqueNegro & e.noAlcanceBlanco & libres) >> 8);
        u64 retrasadosN = BP & (kFila7 | kFila6 | kFila5) & ~e.ataqueBlanco & ~e.pasadosNegros & ~e.ataqueNegro &
                          ((e.ataqueBlanco & e.noAlcanceNegro & libres) << 8);
        int nb = popCount(retrasadosB) - popCount(retrasadosN);
        mg -= nb * parametros.peonRetrasado.mg;
        eg -= nb * parametros.peonRetrasado.eg;
    }

    const int dw = popCount(WP & e.trasBlanco), db = popCount(BP & e.trasNegro);
    mg += (dw - db) * parametros.peonDoblado.mg;
    eg += (dw - db) * parametros.peonDoblado.eg;
    e.sinDobladosBlancos = dw == 0;
    e.sinDobladosNegros = db == 0;

    // A file is marked by a pawn on its third rank or beyond (from its own
    // side), read off the second-rank squares behind the pawns.
    u32 marcadasB = u32(e.trasBlanco >> 8) & 0xFF, marcadasN = u32(e.trasNegro >> 48) & 0xFF;
    u32 aisladasB = marcadasB & ~((marcadasB << 1) | (marcadasB >> 1));
    u32 aisladasN = marcadasN & ~((marcadasN << 1) | (marcadasN >> 1));
    int ni = popCount(aisladasB) - popCount(aisladasN);
    mg -= ni * parametros.columnaAislada.mg;
    eg -= ni * parametros.columnaAislada.eg;

    int nf = popCount(WP & ~e.pasadosBlancos & ~e.trasBlanco) - popCount(BP & ~e.pasadosNegros & ~e.trasNegro);
    mg += nf * parametros.peonFrontal.mg;
    eg += nf * parametros.peonFrontal.eg;

    e.mg = mg;
    e.eg = eg;
}

const CEstructuraPeones& EstructuraPeones(u64 blancos, u64 negros) {
    CEstructuraPeones& e = tabla[IndiceEstructura(blancos, negros)];
    if (e.blancos != blancos || e.negros != negros) CalculaEstructura(blancos, negros, e);
    return e;
}
