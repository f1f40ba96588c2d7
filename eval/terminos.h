// The terms of the evaluation, in the order Evalua runs them: each reads the
// board and what the earlier terms left in the record, and writes its share.
#pragma once
#include "board/Diagrama.h"
#include "eval/evaluacion.h"
#include "eval/variante.h"

// Clears the sums, counts the pieces, sets the phase and adds the material
// and the piece pairs: the first step of both evaluations.
void Material(const CDiagrama& d, CEvaluacion& ev);
// The same counted afresh, without the thread's material table: what the
// table must always hand out.
void MaterialContado(const CDiagrama& d, CEvaluacion& ev);
// The terms that count bits, one copy per way of counting (board/popcnt.h).
namespace VARIANTE_POPCNT {
// Sets the occupancy and the pawn masks the piece terms read.
void EvaluaPeones(const CDiagrama& d, CEvaluacion& ev);
void EvaluaCaballos(const CDiagrama& d, CEvaluacion& ev);
void EvaluaAlfiles(const CDiagrama& d, CEvaluacion& ev);
void EvaluaDamas(const CDiagrama& d, CEvaluacion& ev);
void EvaluaTorres(const CDiagrama& d, CEvaluacion& ev);
}  // namespace VARIANTE_POPCNT
void EvaluaRey(const CDiagrama& d, CEvaluacion& ev);
// King and pawn against king, side to move's view.
int EvaluaReyPeonRey(const CDiagrama& d, const CEvaluacion& ev);

// The middle-game and endgame sums blended by the phase, truncated toward zero.
inline int Mezcla(const CEvaluacion& ev) { return (ev.apertura * (15 - ev.fase) + ev.final * ev.fase) / 15; }
