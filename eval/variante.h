// The evaluation terms that count bits are compiled once per way of
// counting: with the popcount instruction, or with shifts and masks. Each
// copy lives in a namespace named after how its file was compiled, so the
// two never meet at link time. The portable build has both and takes the
// one the processor can run when the program is loaded (eval/evalua.cpp);
// a build whose instruction level has popcount, a sanitizer build and a
// build for another processor have only the one their flags give.
#pragma once
#include "board/Diagrama.h"
#include "eval/evaluacion.h"

#if defined(__POPCNT__)
#define VARIANTE_EVAL conPopcnt
#else
#define VARIANTE_EVAL sinPopcnt
#endif

// The positional terms in the order they build on one another, added to the
// record's two sums: what Evalua does once material and the special endings
// have not decided. Only the copies the build compiled are defined.
namespace sinPopcnt {
void TerminosPosicionales(const CDiagrama& d, CEvaluacion& ev);
}
namespace conPopcnt {
void TerminosPosicionales(const CDiagrama& d, CEvaluacion& ev);
}
