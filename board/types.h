// Basic vocabulary shared by every subsystem: fixed-width words, colours and
// piece kinds. Bitboards and move words are fixed-width so that the engine
// behaves the same on 32-bit and 64-bit Linux.
#pragma once
#include <cstdint>

typedef uint64_t u64;
typedef uint32_t u32;
typedef uint16_t u16;
typedef uint8_t u8;
typedef int64_t s64;
typedef int16_t s16;
typedef int8_t s8;

enum Color { blanco = 0, negro = 1, sin_color = 2 };
enum Tipo { ninguna = 0, peon = 1, caballo = 2, alfil = 3, torre = 4, dama = 5, rey = 6 };

// Capacity of every move list. The FEN reader accepts at most 16 pieces a
// side with promoted pieces counted against missing pawns; the worst such
// position (nine queens, two of every other piece, a king that may castle)
// generates 323 pseudo-legal words, and the list also holds a terminating 0.
const int kMaxJugadas = 384;

// Pieces of one kind and colour the attack arrays hold: ten knights, bishops
// or rooks (two plus eight promotions), nine queens.
const int kMaxPorTipo = 10;
