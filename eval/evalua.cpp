// The full static evaluation: material, then the positional terms summed
// from white's side for the middle game and the endgame, blended by phase.
#include "board/Diagrama.h"
#include "eval/finales.h"

int CDiagrama::Evalua() {
    valor = 0;
    apertura = 0;
    final = 0;
    CuentaMaterial();
    ValoraMaterial();

    switch (ClasificaFinal(*this)) {
    case finalReyes:
    case finalMenorSolo: return 0;
    case finalReyPeonRey: return EvaluaReyPeonRey();
    case finalNinguno: break;
    }

    // The pawn term sets the occupancy and the pawn masks that the piece
    // terms read, so it runs first.
    EvaluaPeones();
    apertura += peonesApertura + pstApertura;
    final += peonesFinal + pstFinal;
    EvaluaCaballos();
    apertura += caballosApertura;
    final += caballosFinal;
    EvaluaAlfiles();
    apertura += alfilesApertura;
    final += alfilesFinal;
    EvaluaDamas();
    apertura += damasApertura;
    final += damasFinal;
    EvaluaTorres();
    apertura += torresApertura;
    final += torresFinal;
    EvaluaRey();
    apertura += reyApertura;
    final += reyFinal;

    int v = (apertura * (15 - fase) + final * fase) / 15;
    v = 16 * v;
    valor = v / DivisorAlfiles(*this);
    return ColorJuegan == blanco ? valor : -valor;
}
