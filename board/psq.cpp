/*
 * Defines the one writable table, zeroed before any constructor runs.
 */
#include "board/psq.h"

s8 tablaPosicional[2][14][64];
