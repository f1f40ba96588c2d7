#include "movegen/Sort.h"

// The king's value is out of reach of any exchange, so no rule ever trades it.
const int valorPieza[7] = {0, 100, 300, 300, 500, 900, 999999};
