// The ordering weights a picker writes into a word's peso field (nine bits),
// and the thresholds between them. The search reads some of them back: a
// weight tells what kind of move the picker took a word for.
#pragma once
#include "board/types.h"

// The transposition table's move, and a killer of this ply.
const u32 kPesoHash = 496;
const u32 kPesoKiller = 240;

// A capture or promotion the exchange test approves, plus the captured and
// the promoted kind; the quiescence search plays nothing lighter.
const u32 kPesoCapturaAprobada = 320;
// Every word heavier than this goes out with the good captures. A capture or
// promotion neither approved nor losing weighs just above it (plus the
// captured and the promoted kind, at least 1).
const u32 kUmbralCapturasBuenas = 256;
// A capture of something cheaper than the capturing piece that the exchange
// test does not approve, plus the captured kind: it waits among the quiet moves.
const u32 kPesoCapturaPerdedora = 16;

// Quiet moves: a plain one; a check from a safe square; a threatened piece
// moving to a safe square; a check from a square where the piece is lost.
const u32 kPesoTranquila = 64;
const u32 kPesoJaqueSeguro = 65;
const u32 kPesoHuidaSegura = 80;
const u32 kPesoJaqueArriesgado = 21;
