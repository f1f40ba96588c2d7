// The index of a position inside a table: the squares of its pieces, in the
// order the table's header lists them, turned into one number by the
// table's symmetry rules. The rules are the format's; the squares are the
// board's (a1 = 0, h8 = 63).
#pragma once
#include "board/types.h"

// The largest number of pieces, kings included, a table of the format holds.
const int kTbMaxPieces = 7;

// Number of ways of choosing k of n things; 0 when k > n.
u64 Binomial(int k, int n);

// How a table without pawns folds its leading pieces onto the board's
// symmetries: three pieces that appear once each (kLeadThree), or the two
// kings alone (kLeadKings) when no other piece is unique.
enum PieceLead { kLeadThree = 0, kLeadKings = 2 };

// The layout of one table (one side to move, one leading-pawn file) as the
// header gives it: the pieces in index order, the sizes of the groups of
// like pieces (group[i] at the first piece of each group, 0 elsewhere), the
// factor each group's part of the index is multiplied by, and the number of
// indices in all.
struct CTbLayout {
    int count;                   // pieces, kings included
    u8 pieces[kTbMaxPieces];     // colour * 8 + kind, as the header codes them
    u8 group[kTbMaxPieces];
    u64 factor[kTbMaxPieces];
    u64 size;
};

// Fills group, factor and size from count and pieces. order is the header's
// place of the leading group among the others, order2 that of the second
// colour's pawns (0x0F when it has none); file is the leading pawn's file
// (0 to 3). pawns[0] and pawns[1] are the leading and the other colour's
// pawn counts. False when the header's numbers cannot describe a table (an
// order beyond the groups), which only a damaged file gives.
bool LayoutPieces(CTbLayout& l, PieceLead lead, int order);
bool LayoutPawns(CTbLayout& l, const int (&pawns)[2], int order, int order2, int file);

// The leading pawn's file (0 to 3, files e-h folded onto d-a) for the
// squares of the leading colour's pawns, which come first in sq; moves the
// leading pawn to sq[0].
int LeadingPawnFile(int (&sq)[kTbMaxPieces], int leadingPawns);

// The index of the squares, in the layout's order (sq is reordered and
// folded in place). Below l.size for any squares of a legal position.
u64 IndexPieces(const CTbLayout& l, PieceLead lead, int (&sq)[kTbMaxPieces]);
u64 IndexPawns(const CTbLayout& l, const int (&pawns)[2], int (&sq)[kTbMaxPieces]);
