// The quiescence search: at the horizon the side to move may stand on the
// static evaluation or try the captures and promotions that the exchange test
// approves, until the position is quiet.
#include "eval/evaluacion.h"
#include "movegen/Sort.h"
#include "search/Ajedrez.h"

int CPartida::Quiesce(int alpha, int beta) {
    if (stop || ply >= 64) return Evalua(searchBoard);
    CheckTime();
    const u64 key = searchBoard.GetHash();
    const int e = Evalua(searchBoard);
    if (e >= beta) return e;
    int best = e > alpha ? e : alpha;
    Push(key);
    const int side = searchBoard.ColorJuegan;
    CSort picker(searchBoard, modoQuiescencia);
    for (;;) {
        CJugada m = picker.SiguienteQ();
        if (m.jugada == 0 || stop) break;
        // The opponent's last move left its king en prise: this side has won.
        if (m.desglose.captura == rey) {
            const int r = 30000 - ply;
            Pop();
            return r;
        }
        // Only the captures and promotions the exchange test approves.
        if (PesoDe(m.jugada) < PESO_CAPTURA_APROBADA) continue;
        MakeMove(int(m.jugada));
        if (searchBoard.Atacada(searchBoard.PosReyes[side], side)) {
            UnmakeMove();
            continue;
        }
        const int score = -Quiesce(-beta, -best);
        UnmakeMove();
        if (score > best) {
            best = score;
            if (best >= beta) break;
        }
    }
    Pop();
    return best;
}
