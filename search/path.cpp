// The search path: the keys, moves and saved castling and en-passant state of
// the positions between the root and the node being searched; the node count
// with its look at the limits; the repetition test and the fifty-move rule.
#include "movegen/hojas.h"
#include "search/search.h"

// Called once more than kPollNodes nodes have passed since the last reading.
// A limit that is reached sets stop; otherwise the count restarts from here.
void CSearch::PollLimits() {
    if (shared_.clock->StopHard()) {
        stop_ = 1;
        return;
    }
    if (nodeLimit_ > 0 && shared_.hooks->TotalNodes() >= nodeLimit_) {
        stop_ = 1;
        return;
    }
    nodesAtCheck_ = nodes_;
}

void CSearch::Push(u64 key) {
    pathKeys_[ply_] = key;
    ply_++;
    if (seldepth_ < ply_) seldepth_ = ply_;
    pathState_[ply_] = board_.Estado();
}

void CSearch::Pop() {
    ply_--;
    if (ply_ < 0) ply_ = 0;
}

void CSearch::MakeMove(u32 move) {
    board_.Mueve(int(move));
    pathMoves_[ply_] = move;
}

// The word alone cannot give back castling rights and the en-passant square,
// and the key and piece-square sums are cheaper to put back than to undo:
// the path saved all four when the position was pushed.
void CSearch::UnmakeMove() { board_.DesMueve(CJugada(pathMoves_[ply_]), pathState_[ply_]); }

// A capture or a pawn move cannot be undone: only the positions since the
// last one, as many plies back as the halfmove clock counts, can come again.
// The game's are looked at only when that reaches back past the root.
int CSearch::RepetitionCount(u64 key) const {
    const int reversible = board_.Reloj50();
    int c = 0;
    for (int i = ply_ > reversible ? ply_ - reversible : 0; i < ply_; i++)
        if (pathKeys_[i] == key) c++;
    if (c > 0 || reversible <= ply_) return c;
    return shared_.record->Before(key) ? 1 : 0;
}

// Asked only where the fifty-move rule would draw: a mate given by the move
// that reached the limit still stands, so the moves are counted in check.
// Cold and out of line: inlined, its check test made the node search too
// large for the compiler to inline the other ones (1.4 % more instructions
// in "valgrind --tool=callgrind varnak bench 6").
__attribute__((noinline, cold)) bool CSearch::Mated() { return board_.EnJaque() && CuentaLegales(board_) == 0; }
