// FEN text: the start position and the size of a buffer that holds any text
// the writer produces.
#pragma once

// The reader takes the halfmove clock from the fifth field and stops there:
// the move number is there only for the programs that read this text
// elsewhere.
const char* const kFenInicial = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1";

// Eight ranks of at most eight characters and seven slashes, then " w ",
// up to four castling letters, a space, a square and a space, and the
// terminator.
const int kLargoFen = 8 * 8 + 7 + 3 + 4 + 1 + 2 + 1 + 1;
