// An independent solver of the endings of three pieces (the white king, one
// white queen, rook or pawn, the black king), by retrograde analysis over
// the engine's legal moves: the tables' answers are held against it.
#pragma once
#include <string>
#include <vector>

#include "board/types.h"

// The distance-to-zeroing rule it solves for: the winner counts the plies to
// its next capture, pawn move or mate and takes the shortest; the loser
// takes the longest, a capture or pawn move of its own counting one ply.
// Without the fifty-move rule, which no ending of three pieces reaches.
class CRetrograde {
public:
    // piece: dama, torre or peon (the pawn's promotions need the queen's and
    // rook's endings, solved first and given here; the minor pieces and the
    // bare kings are draws).
    CRetrograde(int piece, const CRetrograde* queen = nullptr, const CRetrograde* rook = nullptr);

    static int Index(int whiteKing, int piece, int blackKing, int side) {
        return ((whiteKing * 64 + piece) * 64 + blackKing) * 2 + side;
    }
    static const int kPositions = 64 * 64 * 64 * 2;

    // For a legal position: 2 win, 0 draw, -2 loss for the side to move.
    bool Legal(int i) const { return legal_[i]; }
    int Wdl(int i) const { return wdl_[i]; }
    // Plies to zeroing, positive for a win, negative for a loss (0 for a
    // position that is checkmate), 0 for a draw.
    int Dtz(int i) const { return dtz_[i]; }
    bool Mated(int i) const { return mated_[i]; }
    // The FEN of position i.
    static std::string Fen(int piece, int i);

private:
    struct Edge {
        int child;  // index in this ending, or -1 when the value is fixed
        s8 fixed;   // the child's outcome for its side to move, when fixed
        bool zeroing;
    };
    int piece_;
    std::vector<bool> legal_, mated_;
    std::vector<s8> wdl_;
    std::vector<s16> dtz_;
    std::vector<int> first_;
    std::vector<Edge> edges_;

    void Solve(const std::vector<int>& layer);
};
