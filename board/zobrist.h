// Key constants of the position key.
#pragma once
#include "board/types.h"

extern const u64 hashRandom[1500];

inline u64 ClavePieza(int sq, int kind, int color) { return hashRandom[(sq * 8 + kind) * 2 + color]; }
inline u64 ClaveAlPaso(int ep) { return hashRandom[1024 + ep]; }
inline u64 ClaveEnroque(int enroques) { return hashRandom[1088 + enroques]; }
inline u64 ClaveTurno(int color) { return hashRandom[1152 + color]; }
// What a change of side does to the key, whichever side had the move: two
// fixed words, with no index to work out from the colour.
inline u64 ClaveCambioTurno() { return hashRandom[1152] ^ hashRandom[1153]; }
