#include "tests/syzygy/slow/retrograde.h"

#include <algorithm>
#include <string>

#include "board/Diagrama.h"
#include "movegen/jugadas.h"

namespace {

const char kLetter[7] = {0, 'P', 'N', 'B', 'R', 'Q', 'K'};

bool IsZeroing(u32 m) { return CJugada(m).desglose.captura != ninguna || CJugada(m).desglose.pieza == peon; }

}  // namespace

std::string CRetrograde::Fen(int piece, int i) {
    const int side = i & 1, bk = (i >> 1) & 63, p = (i >> 7) & 63, wk = i >> 13;
    char board[64] = {};
    board[wk] = 'K';
    board[p] = kLetter[piece];
    board[bk] = 'k';
    std::string fen;
    for (int rank = 7; rank >= 0; rank--) {
        int empty = 0;
        for (int file = 0; file < 8; file++) {
            const char c = board[rank * 8 + file];
            if (!c) {
                empty++;
                continue;
            }
            if (empty) fen += char('0' + empty);
            empty = 0;
            fen += c;
        }
        if (empty) fen += char('0' + empty);
        if (rank) fen += '/';
    }
    return fen + (side ? " b - -" : " w - -");
}

CRetrograde::CRetrograde(int piece, const CRetrograde* queen, const CRetrograde* rook)
    : piece_(piece),
      legal_(kPositions, false),
      mated_(kPositions, false),
      wdl_(kPositions, 0),
      dtz_(kPositions, 0),
      first_(kPositions + 1, 0) {
    // Every legal position and its moves, each move either into this
    // ending (its child's index) or out of it (its outcome, fixed).
    CDiagrama d;
    for (int i = 0; i < kPositions; i++) {
        first_[i] = int(edges_.size());
        const int side = i & 1, bk = (i >> 1) & 63, p = (i >> 7) & 63, wk = i >> 13;
        if (wk == p || wk == bk || p == bk) continue;
        if (piece == peon && (p < 8 || p >= 56)) continue;
        if (!d.LeeFen(Fen(piece, i).c_str())) continue;
        const int other = side ^ 1;
        if (d.Atacada(d.PosReyes[other], other)) continue;
        legal_[i] = true;

        CListaJugadas list;
        GeneraJugadas(d, list);
        int moves = 0;
        for (int k = 0; k < list.n; k++) {
            const u32 m = list.jugadas[k] & kMascaraJugada;
            if (!d.EsLegal(m)) continue;
            const CEstadoPrevio before = d.Estado();
            d.Mueve(m);
            moves++;
            Edge e{-1, 0, IsZeroing(m)};
            const u64 white = d.ocupadas[blanco] & ~d.piezas[rey][blanco];
            if (!white) {
                e.fixed = 0;  // the piece was taken: bare kings
            } else if (CJugada(m).desglose.corona) {
                const int c = CJugada(m).desglose.corona;
                const CRetrograde* sub = c == dama ? queen : c == torre ? rook : nullptr;
                const int j = Index(d.PosReyes[blanco], __builtin_ctzll(white), d.PosReyes[negro], other);
                e.fixed = sub ? s8(sub->wdl_[j]) : 0;
            } else {
                e.child = Index(d.PosReyes[blanco], __builtin_ctzll(white), d.PosReyes[negro], other);
            }
            edges_.push_back(e);
            d.DesMueve(m, before);
        }
        if (!moves && d.EnJaque()) mated_[i] = true;
    }
    first_[kPositions] = int(edges_.size());

    // A pawn's moves lead only up the board: the positions of each pawn rank
    // are solved after those of the ranks above, so that a push's outcome is
    // known when it is needed. Without a pawn there is one layer.
    if (piece != peon) {
        std::vector<int> all;
        for (int i = 0; i < kPositions; i++)
            if (legal_[i]) all.push_back(i);
        Solve(all);
        return;
    }
    for (int rank = 6; rank >= 1; rank--) {
        std::vector<int> layer;
        for (int i = 0; i < kPositions; i++)
            if (legal_[i] && (((i >> 7) & 63) >> 3) == rank) layer.push_back(i);
        // A push into a solved layer has a fixed outcome from here on.
        for (int i : layer)
            for (int k = first_[i]; k < first_[i + 1]; k++) {
                Edge& e = edges_[k];
                if (e.child >= 0 && ((((e.child >> 7) & 63) >> 3) != rank)) {
                    e.fixed = wdl_[e.child];
                    e.child = -1;
                }
            }
        Solve(layer);
    }
}

// By rising distance n: a position is won in n when one of its moves zeroes
// into a position lost for the opponent (n = 1), mates (n = 1), or leads to
// a position lost in n - 1; lost in n when every move leads to a position won
// for the opponent and the longest resistance is n. Mated positions are lost
// in 0. What is never reached is a draw.
void CRetrograde::Solve(const std::vector<int>& layer) {
    const int kUnknown = -1;
    std::vector<int> won(kPositions, kUnknown), lost(kPositions, kUnknown);
    for (int i : layer)
        if (mated_[i]) lost[i] = 0;
    for (int n = 1;; n++) {
        std::vector<int> wonNow, lostNow;
        for (int i : layer) {
            if (won[i] != kUnknown || lost[i] != kUnknown) continue;
            bool win = false, allKnown = first_[i] < first_[i + 1];
            int longest = 0;
            for (int k = first_[i]; k < first_[i + 1]; k++) {
                const Edge& e = edges_[k];
                if (e.child < 0) {
                    if (e.fixed < 0 && n == 1) win = true;
                    if (e.fixed > 0)
                        longest = std::max(longest, 1);
                    else
                        allKnown = false;
                    continue;
                }
                if (lost[e.child] == n - 1) win = true;
                if (won[e.child] != kUnknown && won[e.child] < n)
                    longest = std::max(longest, e.zeroing ? 1 : won[e.child] + 1);
                else
                    allKnown = false;
            }
            if (win)
                wonNow.push_back(i);
            else if (allKnown && longest == n)
                lostNow.push_back(i);
        }
        if (wonNow.empty() && lostNow.empty()) break;
        for (int i : wonNow) won[i] = n;
        for (int i : lostNow) lost[i] = n;
    }
    for (int i : layer) {
        if (won[i] != kUnknown) {
            wdl_[i] = 2;
            dtz_[i] = s16(won[i]);
        } else if (lost[i] != kUnknown) {
            wdl_[i] = -2;
            dtz_[i] = s16(-lost[i]);
        }
    }
}
