// The root's moves ranked by the endgame tables, and the ones kept.
#include "search/tbroot.h"

#include <algorithm>

#include "board/bitboard.h"
#include "search/constants.h"
#include "search/score.h"
#include "search/search.h"

namespace {

// The rank of every win within the fifty-move rule: above any distance a
// table holds added to any clock a position can carry.
const int kRankWin = 1 << 20;
// [wdl + 2]: the distance to the zeroing move of a move that zeroes itself
// (a capture or a pawn move), counted from the root, by the outcome it
// reaches; beyond kFiftyMovePlies for the outcomes the rule turns into draws.
const int kZeroingDistance[5] = {-1, -(kFiftyMovePlies + 1), 0, kFiftyMovePlies + 1, 1};

// The plies from the root to the next zeroing move (or mate) with best play
// after m: positive when the side that plays m wins, negative when it loses.
int RootDistance(const CTbMove& m) {
    if (m.mate) return 1;
    if (m.zeroing) return kZeroingDistance[int(m.wdl) + 2];
    return m.dtz > 0 ? m.dtz + 1 : m.dtz < 0 ? m.dtz - 1 : 0;
}

// Without the rule, or without the distances, a move is as good as its
// outcome: the rule's draws count as its outcome (rule50 off) or as draws
// just off a plain one.
int WdlRank(Wdl wdl, bool rule50) {
    if (!rule50 && wdl == Wdl::cursedWin) return int(Wdl::win);
    if (!rule50 && wdl == Wdl::blessedLoss) return int(Wdl::loss);
    return int(wdl);
}

int OutcomeScore(Wdl wdl) {
    switch (wdl) {
        case Wdl::win: return TbWinAt(1);
        case Wdl::cursedWin: return kTbCursedWin;
        case Wdl::draw: return 0;
        case Wdl::blessedLoss: return -kTbCursedWin;
        case Wdl::loss: return TbLossAt(1);
    }
    return 0;
}

bool Listed(u32 move, const u32* listed, int nListed) {
    if (nListed == 0) return true;
    for (int i = 0; i < nListed; i++)
        if ((listed[i] & kNombreJugada) == (move & kNombreJugada)) return true;
    return false;
}

}  // namespace

bool CTbRoot::Keeps(u32 move) const {
    for (int i = 0; i < n; i++)
        if (moves[i] == (move & kNombreJugada)) return true;
    return false;
}

int TbRank(const CTbMove& m, int clock) {
    const int d = RootDistance(m);
    // A move that zeroes or mates starts the count again.
    if ((m.zeroing || m.mate) && d == 1) return kRankWin;
    // Otherwise the zeroing move must come before the clock reaches the
    // rule's limit: the tables count a mate a ply short of the plies it
    // takes (a side mated in one, to move, has a distance of -1), so the
    // distance plus the clock must stay a ply under the limit.
    if (d > 0) return d + clock < kFiftyMovePlies ? kRankWin : kRankWin - (d + clock);
    // A loss is as good as any other while the rule is further off than
    // twice its distance: only near the rule may a longer one save it.
    if (d < 0) return -2 * d + clock < kFiftyMovePlies ? -kRankWin : -kRankWin + (-d + clock);
    return 0;
}

Wdl TbRankOutcome(int rank) {
    if (rank >= kRankWin) return Wdl::win;
    if (rank > 0) return Wdl::cursedWin;
    if (rank == 0) return Wdl::draw;
    if (rank >= -kRankWin + kFiftyMovePlies) return Wdl::blessedLoss;
    return Wdl::loss;
}

CTbRoot RankRootMoves(const CTablebase& tables, const CDiagrama& root, int clock, bool rule50, int pieceLimit,
                      const u32* listed, int nListed) {
    CTbRoot result;
    const int pieces = popCount(root.ocupadas[blanco] | root.ocupadas[negro]);
    if (pieces > std::min(pieceLimit, tables.Largest())) return result;
    CTbMoveList list;
    if (tables.ProbeMoves(root, list) != TbStatus::ok) return result;

    // The distances decide when every move that does not zero has one.
    bool byDistance = rule50;
    for (int i = 0; i < list.n; i++)
        if (!list.moves[i].dtzKnown && !list.moves[i].zeroing && !list.moves[i].mate) byDistance = false;

    int ranks[kMaxJugadas];
    int best = 0;
    bool any = false;
    for (int i = 0; i < list.n; i++) {
        const CTbMove& m = list.moves[i];
        if (!Listed(m.move, listed, nListed)) continue;
        ranks[i] = byDistance ? TbRank(m, clock) : WdlRank(m.wdl, rule50);
        if (!any || ranks[i] > best) best = ranks[i];
        any = true;
    }
    if (!any) return result;
    for (int i = 0; i < list.n; i++)
        if (Listed(list.moves[i].move, listed, nListed) && ranks[i] == best)
            result.moves[result.n++] = list.moves[i].move & kNombreJugada;
    result.active = true;
    result.probes = list.n;
    result.score = OutcomeScore(byDistance ? TbRankOutcome(best) : Wdl(best));
    return result;
}
