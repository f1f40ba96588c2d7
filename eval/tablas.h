// The piece-square tables, generated from the parameter table into the
// board's tablaPosicional.
#pragma once
#include "board/psq.h"

// Black rows hold the negated vertical mirror of white's. Boards that are to
// be evaluated must be read after this has run; running it again changes
// nothing.
void IniciaTablas();
