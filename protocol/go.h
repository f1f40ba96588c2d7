// "go": its words read into the limits of one search.
#pragma once
#include "board/Diagrama.h"
#include "search/limits.h"

class CUci;

// The rest of the line after "go", read from the loop's token reader. The
// "searchmoves" words are read as moves of board (the game position);
// words that name no legal move are passed over. Unknown words are skipped,
// and a keyword without its value reads 0.
CLimits ParseGo(CUci& uci, CDiagrama& board);
