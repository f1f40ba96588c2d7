// The ordering weights a picker writes into a word's peso field (nine bits),
// and the thresholds between them. The search reads some of them back: a
// weight tells what kind of move the picker took a word for.
#pragma once
#include "board/types.h"

// The transposition table's move, and a killer of this ply.
const u32 PESO_HASH = 496;
const u32 PESO_KILLER = 240;

// A capture or promotion the exchange test approves, plus the captured and
// the promoted kind; the quiescence search plays nothing lighter.
const u32 PESO_CAPTURA_APROBADA = 320;
// Every word heavier than this goes out with the good captures. A capture or
// promotion neither approved nor losing weighs just above it (plus the
// captured and the promoted kind, at least 1).
const u32 UMBRAL_CAPTURAS_BUENAS = 256;
// A capture of something cheaper than the capturing piece that the exchange
// test does not approve, plus the captured kind: it waits among the quiet moves.
const u32 PESO_CAPTURA_PERDEDORA = 16;

// Quiet moves: a plain one; a check from a safe square; a threatened piece
// moving to a safe square; a check from a square where the piece is lost.
const u32 PESO_TRANQUILA = 64;
const u32 PESO_JAQUE_SEGURO = 65;
const u32 PESO_HUIDA_SEGURA = 80;
const u32 PESO_JAQUE_ARRIESGADO = 21;
