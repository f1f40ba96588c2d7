// Castling: its two sides, the bits of the rights word and the squares king
// and rook end on. In standard chess the castling rooks stand in the corners;
// in Chess960 they may stand on any file, one on each side of the king, and
// the board keeps which (CDiagrama::TorreEnroque).
#pragma once
#include "board/move.h"
#include "board/types.h"

// Towards the a-file ("Q", "O-O-O") and towards the h-file ("K", "O-O").
enum LadoEnroque { ladoLargo = 0, ladoCorto = 1 };

// The bits of enroques, each set once its right is lost: one per castling
// rook (it has moved or been taken) and one per king (both rights of its
// colour).
const int kEnroqueTorre[2][2] = {{0x01, 0x02}, {0x10, 0x20}};  // [colour][side]
const int kEnroqueRey[2] = {0x04, 0x08};
// Every castling bit of a colour: what a king move sets.
const int kEnroquesColor[2] = {0x07, 0x38};

// The bits that must be clear for a right to be held.
inline int BitsDerecho(int color, int lado) { return kEnroqueRey[color] | kEnroqueTorre[color][lado]; }

inline int PrimeraFila(int color) { return color == blanco ? 0 : 56; }  // the a-file square of it
inline int EsquinaEnroque(int color, int lado) { return PrimeraFila(color) + (lado == ladoCorto ? 7 : 0); }
// Where king and rook stand after castling, in both games: g1 and f1, or c1
// and d1 (g8 f8, c8 d8).
inline int DestinoRey(int color, int lado) { return PrimeraFila(color) + (lado == ladoCorto ? 6 : 2); }
inline int DestinoTorre(int color, int lado) { return PrimeraFila(color) + (lado == ladoCorto ? 5 : 3); }

// A Chess960 castling is the king's word with the rook's square as hasta, so
// that it reads as the king taking its own rook ("b1a1"), and the alpaso flag,
// which marks it: no other king move has that flag, so make and unmake know
// it from the word alone even where king or rook start on the other's
// destination. Standard castling keeps its two-square king move (e1g1).
inline u32 HazEnroque960(int casillaRey, int casillaTorre) { return HazJugada(casillaRey, casillaTorre, rey, 0, 0, 1); }
inline bool EsEnroque960(CJugada j) { return j.desglose.pieza == rey && j.desglose.alpaso; }
inline int LadoDe(CJugada enroque) { return enroque.desglose.hasta > enroque.desglose.desde ? ladoCorto : ladoLargo; }
