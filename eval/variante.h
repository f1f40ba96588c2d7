// The evaluation terms that count bits, in one copy per way of counting
// (board/popcnt.h); eval/evaluacion.cpp takes the copy the processor can run.
#pragma once
#include "board/Diagrama.h"
#include "board/popcnt.h"
#include "eval/evaluacion.h"

// The positional terms in the order they build on one another, added to the
// record's two sums: what Evalua does once material and the special endings
// have not decided. Only the copies the build compiled are defined.
namespace sinPopcnt {
void TerminosPosicionales(const CDiagrama& d, CEvaluacion& ev);
}
namespace conPopcnt {
void TerminosPosicionales(const CDiagrama& d, CEvaluacion& ev);
}
