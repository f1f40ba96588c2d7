// The search path: the keys, moves and saved castling and en-passant state of
// the positions between the root and the node being searched; the node count
// with its look at the limits; the repetition test and the fifty-move rule.
#include "movegen/hojas.h"
#include "search/search.h"

// Called once more than kPollNodes nodes have passed since the last reading.
// A limit that is reached sets stop; otherwise the count restarts from here.
void CSearch::PollLimits() {
    if (shared_.clock->StopHard()) {
        stop = 1;
        return;
    }
    if (nodeLimit_ > 0 && shared_.hooks->TotalNodes() >= nodeLimit_) {
        stop = 1;
        return;
    }
    nodesAtCheck = nodes;
}

void CSearch::Push(u64 key) {
    pathKeys[ply] = key;
    ply++;
    if (seldepth < ply) seldepth = ply;
    pathState[ply] = board.Estado();
}

void CSearch::Pop() {
    ply--;
    if (ply < 0) ply = 0;
}

void CSearch::MakeMove(u32 move) {
    board.Mueve(int(move));
    pathMoves[ply] = move;
}

// The word alone cannot give back castling rights and the en-passant square,
// and the key and piece-square sums are cheaper to put back than to undo:
// the path saved all four when the position was pushed.
void CSearch::UnmakeMove() { board.DesMueve(CJugada(pathMoves[ply]), pathState[ply]); }

// A capture or a pawn move cannot be undone: only the positions since the
// last one, as many plies back as the halfmove clock counts, can come again.
// The game's are looked at only when that reaches back past the root.
int CSearch::RepetitionCount(u64 key) const {
    const int reversible = board.Reloj50();
    int c = 0;
    for (int i = ply > reversible ? ply - reversible : 0; i < ply; i++)
        if (pathKeys[i] == key) c++;
    if (c > 0 || reversible <= ply) return c;
    return shared_.record->Before(key) ? 1 : 0;
}

// Asked only where the fifty-move rule would draw: a mate given by the move
// that reached the limit still stands, so the moves are counted in check.
// Cold and out of line: inlined, its check test made the node search too
// large for the compiler to inline the other ones (1.4 % more instructions
// in "valgrind --tool=callgrind varnak bench 6").
__attribute__((noinline, cold)) bool CSearch::Mated() { return board.EnJaque() && CuentaLegales(board) == 0; }
