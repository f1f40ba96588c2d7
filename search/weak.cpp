#include "search/weak.h"

#include <cmath>

#include "eval/evaluacion.h"
#include "movegen/jugadas.h"
#include "search/search.h"

namespace {

struct CWeakAnchor {
    int elo;
    double nodes;
    int spread;
};
// The anchors were measured when each root line was searched on its own.
// The lines' one pass reaches the same depth with fewer nodes: these are
// the budgets that reach the mean depths the measured ones reached then
// (over the arena's 54 openings), 1800's a little lower still after
// matches against that build at the same strength (see the README).
const CWeakAnchor kWeakAnchors[] = {
    {1000, 300, 280}, {1200, 1700, 230}, {1500, 28000, 135}, {1800, 185000, 65}, {2000, 1200000, 30},
};

}  // namespace

CWeakening WeakPlay(int elo) {
    const int last = int(sizeof kWeakAnchors / sizeof kWeakAnchors[0]) - 1;
    int i = 0;
    while (i < last - 1 && elo > kWeakAnchors[i + 1].elo) i++;
    const CWeakAnchor& a = kWeakAnchors[i];
    const CWeakAnchor& b = kWeakAnchors[i + 1];
    double t = double(elo - a.elo) / (b.elo - a.elo);
    // Strengths outside the table are held at its end rows. For 1350, t is 0.5 between 1200 and
    // 1500: about 10316 nodes, the geometric mean, and a spread of 182.
    t = t < 0 ? 0 : t > 1 ? 1 : t;
    CWeakening w;
    w.nodes = s64(std::exp(std::log(a.nodes) + t * (std::log(b.nodes) - std::log(a.nodes))));
    w.spread = int(a.spread + t * (b.spread - a.spread));
    return w;
}

void CSearch::ChooseWeakerLine() {
    if (completed_.size() < 2) return;
    // Each line's score gets a random bonus up to the spread; the best sum wins.
    const int spread = WeakPlay(shared_.options->uciElo).spread;
    size_t chosen = 0;
    int bestSum = 0;
    for (size_t i = 0; i < completed_.size(); i++) {
        const int sum = completed_[i].score + int(shared_.hooks->Random() % u32(spread + 1));
        if (i == 0 || sum > bestSum) {
            bestSum = sum;
            chosen = i;
        }
    }
    bestMove_ = completed_[chosen].pv.First();
    ponderMove_ = completed_[chosen].pv.Second();
}

void CSearch::NameWeakReply() {
    // At a small node budget the chosen line often ends with its first move.
    if (bestMove_ != 0 && ponderMove_ == 0) ponderMove_ = ExpectedReply(bestMove_);
}

u32 CSearch::ExpectedReply(u32 answer) {
    const CEstadoPrevio atRoot = board_.Estado();
    board_.Mueve(CJugada(answer));
    u32 data = 0, hashMove = 0;
    shared_.hash->Probe(board_.Clave(), data, hashMove);
    // The table's move when it is a legal reply, else the reply that leaves
    // the answering side the lowest static evaluation.
    CListaJugadas lista;
    GeneraJugadas(board_, lista);
    u32 reply = 0;
    int replyScore = 0;
    for (int i = 0; i < lista.n; i++) {
        const CJugada j(lista.jugadas[i]);
        if (j.jugada == 0 || !board_.EsLegal(j)) continue;
        if (hashMove != 0 && (j.jugada & kNombreJugada) == (hashMove & kNombreJugada)) {
            reply = j.jugada;
            break;
        }
        const CEstadoPrevio before = board_.Estado();
        board_.Mueve(j);
        const int score = -Evalua(board_);
        board_.DesMueve(j, before);
        if (reply == 0 || score > replyScore) {
            reply = j.jugada;
            replyScore = score;
        }
    }
    board_.DesMueve(CJugada(answer), atRoot);
    return reply;
}
