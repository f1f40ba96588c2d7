/*
 * Runs the board's evaluation, copies the figures it leaves in the board's own fields into a
 * record, and prints that record as a table. The evaluation has to come first, because everything
 * after it only reads the board. The special ending found then decides how much of the record is
 * filled and how much of the table shows numbers.
 */
#include "eval/desglose.h"

void DesglosaEval(CDiagrama& d, CDesgloseEval& r) {
    r.valor = d.Evalua();
    r.final = ClasificaFinal(d);
    r.fase = d.fase;
    r.mg[terminoMaterial] = d.materialApertura;
    r.eg[terminoMaterial] = d.materialFinal;
    // A special ending is settled without the positional terms, so their rows are zeroed here
    // whatever the board's fields hold, and divisor 16 stands for no scaling.
    if (r.final != finalNinguno) {
        for (int t = terminoPosicional; t < numTerminos; t++) r.mg[t] = r.eg[t] = 0;
        r.divisor = 16;
        return;
    }
    r.mg[terminoPosicional] = d.pstApertura;
    r.eg[terminoPosicional] = d.pstFinal;
    r.mg[terminoPeones] = d.peonesApertura;
    r.eg[terminoPeones] = d.peonesFinal;
    r.mg[terminoCaballos] = d.caballosApertura;
    r.eg[terminoCaballos] = d.caballosFinal;
    r.mg[terminoAlfiles] = d.alfilesApertura;
    r.eg[terminoAlfiles] = d.alfilesFinal;
    r.mg[terminoDamas] = d.damasApertura;
    r.eg[terminoDamas] = d.damasFinal;
    r.mg[terminoTorres] = d.torresApertura;
    r.eg[terminoTorres] = d.torresFinal;
    r.mg[terminoRey] = d.reyApertura;
    r.eg[terminoRey] = d.reyFinal;
    r.divisor = DivisorAlfiles(d);
}

const char* NombreTermino(int termino) {
    // The names follow the order of the term enumerators, which also index mg and eg; reordering
    // one without the other mislabels rows.
    static const char* const nombres[numTerminos] = {"material", "piece-square", "pawns", "knights",
                                                     "bishops",  "queens",       "rooks", "king"};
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

void EscribeDesglose(const CDesgloseEval& r, FILE* f) {
    fprintf(f, "%-14s %8s %8s\n", "term", "middle", "endgame");
    int mg = 0, eg = 0;
    for (int t = 0; t < numTerminos; t++) {
        // A dash tells a term that took no part from one that came to 0.
        if (r.final != finalNinguno && t != terminoMaterial) {
            fprintf(f, "%-14s %8s %8s\n", NombreTermino(t), "-", "-");
            continue;
        }
        fprintf(f, "%-14s %8d %8d\n", NombreTermino(t), r.mg[t], r.eg[t]);
        mg += r.mg[t];
        eg += r.eg[t];
    }
    if (r.final != finalNinguno)
        fprintf(f, "Special ending: %s, decides the score\n", NombreFinal(r.final));
    else
        fprintf(f, "%-14s %8d %8d\n", "total", mg, eg);
    if (r.final == finalNinguno && r.divisor != 16)
        fprintf(f, "Phase: %d of 15, opposite-coloured bishops: scaled by 16/%d\n", r.fase, r.divisor);
    else
        fprintf(f, "Phase: %d of 15\n", r.fase);
    // Printed from the stored result, not worked out again from the totals above.
    fprintf(f, "Evaluation: %d\n", r.valor);
}
