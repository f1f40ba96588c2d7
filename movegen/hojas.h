// The legal moves of a position counted, not listed: the last ply of perft.
#pragma once
#include "board/Diagrama.h"
#include "board/types.h"

// What making every word of the generators and keeping those that leave the
// mover's king unattacked would count (a word that takes a king is never
// counted). In standard chess out of check the count comes from attack sets,
// pins and bit counts, and only en passant is made on the board; in check
// and in Chess960 every doubtful word is made. The board is given back as
// it came.
int CuentaLegales(CDiagrama& d);
// The same through the generators' list alone, for the tests to hold the
// counts against.
int CuentaLegalesConLista(CDiagrama& d);
// Colour s's pieces that stand alone between its king and an enemy slider
// on the king's line.
u64 Clavadas(const CDiagrama& d, int s);
