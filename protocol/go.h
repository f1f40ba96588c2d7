// "go": its words read into the limits of one search.
#pragma once
#include "board/Diagrama.h"
#include "protocol/word_source.h"
#include "search/limits.h"

// The words after "go". The "searchmoves" words are read as moves of board
// (the game position, only read); words that name no legal move are passed
// over. Unknown words are skipped, and a keyword without its value reads 0.
// The moment of the "go" (goTime) is left to the caller.
CLimits ParseGo(CWordSource& words, const CDiagrama& board);
