// The quiescence search: at the horizon the side to move may stand on the
// static evaluation or try the captures and promotions that the exchange test
// approves, until the position is quiet.
#include "eval/evaluacion.h"
#include "movegen/Sort.h"
#include "movegen/pesos.h"
#include "search/score.h"
#include "search/search.h"

int CSearch::Quiesce(int alpha, int beta, bool counted) {
    if (stop_ || ply_ >= kMaxQuiescePly) return Evalua(board_);
    // A node the node search hands over at its horizon is counted there.
    if (!counted) CheckTime();
    const u64 key = board_.Clave();
    const int e = Evalua(board_);
    if (e >= beta) return e;
    int best = e > alpha ? e : alpha;
    Push(key);
    const int side = board_.ColorJuegan;
    CSort picker(board_, modoQuiescencia);
    for (;;) {
        CJugada m = picker.SiguienteQ();
        if (m.jugada == 0 || stop_) break;
        // The opponent's last move left its king en prise: this side has won.
        if (m.desglose.captura == rey) {
            const int r = MateAt(ply_);
            Pop();
            return r;
        }
        // Only the captures and promotions the exchange test approves.
        if (PesoDe(m.jugada) < kPesoCapturaAprobada) continue;
        MakeMove(m.jugada);
        if (board_.Atacada(board_.PosReyes[side], side)) {
            UnmakeMove();
            continue;
        }
        const int score = -Quiesce(-beta, -best, false);
        UnmakeMove();
        if (score > best) {
            best = score;
            if (best >= beta) break;
        }
    }
    Pop();
    return best;
}
