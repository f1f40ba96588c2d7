/*
 * Evaluates a board into a cleared working record, gathers each term's share from it, and prints
 * the shares as a table. The board stays unchanged: only the piece-square sums come from it, the
 * other terms from the record. The special ending and the divisor are worked out again from the
 * counts the evaluation left, so they match what it used.
 */
#include "eval/detalle.h"

void DetallaEval(const CDiagrama& d, CDetalleEval& r) {
    CEvaluacion& ev = r.registro;
    ev = CEvaluacion{};
    r.valor = Evalua(d, ev);
    // Has to follow Evalua, which fills the counts this reads.
    r.final = ClasificaFinal(ev);
    r.fase = ev.fase;
    r.mg[terminoMaterial] = ev.materialApertura;
    r.eg[terminoMaterial] = ev.materialFinal;
    // The board keeps its piece-square sums even in a special ending, but they did not enter the
    // score, so that row is zeroed with the rest.
    if (r.final != finalNinguno) {
        for (int t = terminoPosicional; t < numTerminos; t++) r.mg[t] = r.eg[t] = 0;
        r.divisor = 16;
        return;
    }
    r.mg[terminoPosicional] = d.pstApertura;
    r.eg[terminoPosicional] = d.pstFinal;
    r.mg[terminoPeones] = ev.peonesApertura;
    r.eg[terminoPeones] = ev.peonesFinal;
    r.mg[terminoCaballos] = ev.caballosApertura;
    r.eg[terminoCaballos] = ev.caballosFinal;
    r.mg[terminoAlfiles] = ev.alfilesApertura;
    r.eg[terminoAlfiles] = ev.alfilesFinal;
    r.mg[terminoDamas] = ev.damasApertura;
    r.eg[terminoDamas] = ev.damasFinal;
    r.mg[terminoTorres] = ev.torresApertura;
    r.eg[terminoTorres] = ev.torresFinal;
    r.mg[terminoRey] = ev.reyApertura;
    r.eg[terminoRey] = ev.reyFinal;
    // With fase 14 the divisor is 31, so a blended score of 62 becomes 16 * 62 / 31 = 32.
    r.divisor = DivisorAlfiles(d, ev);
}

const char* NombreTermino(int termino) {
    static const char* const nombres[numTerminos] = {"material", "piece-square", "pawns", "knights",
                                                     "bishops",  "queens",       "rooks", "king"};
    // An index outside the enum, such as numTerminos itself, gives an empty name instead of a read
    // past the array.
    return termino >= 0 && termino < numTerminos ? nombres[termino] : "";
}

const char* NombreFinal(FinalEspecial f) {
    switch (f) {
    case finalReyes: return "bare kings";
    case finalMenorSolo: return "lone knight or bishop";
    case finalReyPeonRey: return "king and pawn against king";
    case finalNinguno: break;
    }
    return "none";
}

void EscribeDetalle(const CDetalleEval& r, FILE* f) {
    fprintf(f, "%-14s %8s %8s\n", "term", "middle", "endgame");
    int mg = 0, eg = 0;
    for (int t = 0; t < numTerminos; t++) {
        if (r.final != finalNinguno && t != terminoMaterial) {
            fprintf(f, "%-14s %8s %8s\n", NombreTermino(t), "-", "-");
            continue;
        }
        fprintf(f, "%-14s %8d %8d\n", NombreTermino(t), r.mg[t], r.eg[t]);
        mg += r.mg[t];
        eg += r.eg[t];
    }
    // No total here, as the material need not match the result: a lone white knight shows 350 in
    // its row and ends with Evaluation: 0.
    if (r.final != finalNinguno)
        fprintf(f, "Special ending: %s, decides the score\n", NombreFinal(r.final));
    else
        fprintf(f, "%-14s %8d %8d\n", "total", mg, eg);
    if (r.final == finalNinguno && r.divisor != 16)
        fprintf(f, "Phase: %d of 15, opposite-coloured bishops: scaled by 16/%d\n", r.fase, r.divisor);
    else
        fprintf(f, "Phase: %d of 15\n", r.fase);
    // Seen from the side to move while the rows are White's view, so a positive total can end in a
    // negative figure when Black moves.
    fprintf(f, "Evaluation: %d\n", r.valor);
}
