// The material of a table, read from its file name ("KQvKR": the first side
// before the v, the second after), and the key the board's material word
// (CDiagrama::firmaMaterial) has for it.
#pragma once
#include <string>

#include "board/types.h"

struct CTbMaterial {
    std::string name;    // "KQvKR"
    int count = 0;       // pieces, kings included
    int pieces[2][8] = {};  // [side of the name][kind]: how many
    // The board's material word with the first side white (key[0]) or
    // black (key[1]); equal for a symmetric ending.
    u64 key[2] = {0, 0};
    bool symmetric = false;
    bool pawns = false;
    // Pawns of the leading colour (the side with fewer, when both have
    // some) and of the other.
    int pawnCount[2] = {0, 0};
};

// Reads a table name; false for one that is not the name the generator
// gives a table of at most seven pieces (each side one king and its pieces
// in the order KQRBNP, the stronger side first).
bool ParseTbName(const std::string& name, CTbMaterial& m);

// The material word of a list of header piece codes (colour * 8 + kind),
// colour 0 white.
u64 MaterialKey(const u8* codes, int n);
