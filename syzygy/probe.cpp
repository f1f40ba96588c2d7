// The probes of a position. The tables store positions without en passant
// and leave the values of positions whose best move is a capture (or, in
// DTZ, a pawn move) free for better compression: both are resolved here by
// trying those moves, each of which reaches a smaller table or a position
// the tables do hold.
#include <algorithm>

#include "board/bitboard.h"
#include "board/enroque.h"
#include "syzygy/entry.h"
#include "syzygy/moves.h"
#include "syzygy/tablebase.h"

namespace {

// A DTZ answer that no move can give: the search below starts from it.
const int kNoDistance = 0xFFFF;
// [wdl + 2]: the distance a position has when its outcome comes from a
// capture or a pawn move made right away.
const int kZeroingDistance[5] = {-1, -101, 0, 101, 1};

bool IsCapture(u32 m) { return CJugada(m).desglose.captura != ninguna; }
bool IsEnPassant(u32 m) { return IsCapture(m) && CJugada(m).desglose.alpaso; }
bool IsPawnMove(u32 m) { return CJugada(m).desglose.pieza == peon; }
bool IsZeroing(u32 m) { return IsCapture(m) || IsPawnMove(m); }

bool HasCastlingRight(const CDiagrama& d) {
    for (int c = blanco; c <= negro; c++)
        for (int lado = ladoLargo; lado <= ladoCorto; lado++)
            if (d.TieneEnroque(c, lado)) return true;
    return false;
}

}  // namespace

int WdlWithEnPassant(int wdl, int enPassant, bool onlyEnPassant) {
    // A capture en passant that loses counts only when it is the one move.
    return enPassant >= wdl || (wdl == 0 && onlyEnPassant) ? enPassant : wdl;
}

int DtzWithEnPassant(int dtz, int enPassant, bool onlyEnPassant) {
    // The capture is zeroing: its outcome gives its distance, taken where
    // it is better than what the other moves reach.
    const int e = kZeroingDistance[enPassant + 2];
    if (dtz < -100) return e >= 0 ? e : dtz;
    if (dtz < 0) return e >= 0 || e < -100 ? e : dtz;
    if (dtz > 100) return e > 0 ? e : dtz;
    if (dtz > 0) return e == 1 ? e : dtz;
    if (e >= 0) return e;
    return onlyEnPassant ? e : dtz;
}

// One probe: the board it works on (a copy of the caller's) and the first
// reason it met for having no answer.
class CTbProber {
public:
    CTbProber(const CTablebase& tb, const CDiagrama& d) : tb_(tb), d_(d) {}

    TbStatus Check() const {
        if (HasCastlingRight(d_)) return TbStatus::castling;
        if (popCount(d_.ocupadas[blanco] | d_.ocupadas[negro]) > tb_.Largest()) return TbStatus::tooManyPieces;
        return TbStatus::ok;
    }
    TbStatus status = TbStatus::ok;
    CDiagrama& Board() { return d_; }

    // The outcome with en passant: the tables assume none.
    int Wdl() {
        int success;
        int v = AlphaBeta(-2, 2, success);
        if (!d_.en_pasant) return v;
        u32 moves[kMaxJugadas];
        const int n = LegalMoves(d_, moves);
        int best = -3;
        bool onlyEnPassant = true;
        for (int i = 0; i < n; i++) {
            if (!IsEnPassant(moves[i])) {
                onlyEnPassant = false;
                continue;
            }
            int s;
            best = std::max(best, -After(moves[i], [&] { return AlphaBeta(-2, 2, s); }));
        }
        return best == -3 ? v : WdlWithEnPassant(v, best, onlyEnPassant);
    }

    // The distance with en passant.
    int Dtz() {
        int v = DtzNoEnPassant();
        if (!d_.en_pasant) return v;
        u32 moves[kMaxJugadas];
        const int n = LegalMoves(d_, moves);
        int best = -3;
        bool onlyEnPassant = true;
        for (int i = 0; i < n; i++) {
            if (!IsEnPassant(moves[i])) {
                onlyEnPassant = false;
                continue;
            }
            int s;
            best = std::max(best, -After(moves[i], [&] { return AlphaBeta(-2, 2, s); }));
        }
        return best == -3 ? v : DtzWithEnPassant(v, best, onlyEnPassant);
    }

    bool IsMate() {
        u32 moves[kMaxJugadas];
        return d_.EnJaque() && LegalMoves(d_, moves) == 0;
    }

    template <class F>
    int After(u32 m, F f) {
        const CEstadoPrevio before = d_.Estado();
        d_.Mueve(m);
        const int v = f();
        d_.DesMueve(m, before);
        return v;
    }

private:
    const CTablebase& tb_;
    CDiagrama d_;

    // The table's file for d_'s material, read on first use; nullptr (and
    // the status set) when the set has none or it is damaged.
    const CTbEntry* Load(int kind) {
        auto it = tb_.byKey_.find(d_.firmaMaterial);
        if (it == tb_.byKey_.end() || it->second->path[kind].empty()) {
            Fail(TbStatus::missing);
            return nullptr;
        }
        CTbEntry& e = *it->second;
        u8 state = e.state[kind].load(std::memory_order_acquire);
        if (state == kTbUntried) {
            std::lock_guard<std::mutex> hold(e.lock);
            state = e.state[kind].load(std::memory_order_relaxed);
            if (state == kTbUntried) {
                std::string reason;
                bool ok = e.file[kind].Open(e.path[kind], tb_.load_, reason);
                if (ok) {
                    ok = e.table[kind].Read(e.file[kind], e.material, kind == 0, reason);
                    if (!ok) reason = e.path[kind] + ": " + reason;
                }
                if (!ok) {
                    e.file[kind].Close();
                    e.problem[kind] = reason;
                }
                state = ok ? kTbReady : kTbBroken;
                e.state[kind].store(state, std::memory_order_release);
            }
        }
        if (state != kTbReady) {
            Fail(TbStatus::damaged);
            return nullptr;
        }
        return &e;
    }

    void Fail(TbStatus s) {
        if (status == TbStatus::ok) status = s;
    }

    // The stored outcome of d_ itself.
    int TableWdl() {
        if (popCount(d_.ocupadas[blanco] | d_.ocupadas[negro]) == 2) return 0;
        const CTbEntry* e = Load(0);
        if (!e) return 0;
        const int v = e->table[0].ProbeWdl(e->file[0], d_);
        if (v == kTbDamaged) {
            Fail(TbStatus::damaged);
            return 0;
        }
        return v;
    }

    // The stored distance of d_, or kTbOtherSide.
    int TableDtz(int wdl) {
        const CTbEntry* e = Load(1);
        if (!e) return 0;
        const int v = e->table[1].ProbeDtz(e->file[1], d_, wdl);
        if (v == kTbDamaged) {
            Fail(TbStatus::damaged);
            return 0;
        }
        return v;
    }

    // The outcome within (alpha, beta) over the captures (not en passant)
    // and the stored value. success is 2 when a capture gives a win the
    // stored value does not beat, so that the capture is the way to zero.
    int AlphaBeta(int alpha, int beta, int& success) {
        u32 moves[kMaxJugadas];
        const int n = LegalCaptures(d_, moves);
        for (int i = 0; i < n && status == TbStatus::ok; i++) {
            int s;
            const int v = -After(moves[i], [&] { return AlphaBeta(-beta, -alpha, s); });
            if (v > alpha) {
                if (v >= beta) {
                    success = 2;
                    return v;
                }
                alpha = v;
            }
        }
        const int v = TableWdl();
        if (alpha >= v) {
            success = 1 + (alpha > 0);
            return alpha;
        }
        success = 1;
        return v;
    }

    int DtzNoEnPassant() {
        int success;
        const int wdl = AlphaBeta(-2, 2, success);
        if (wdl == 0 || status != TbStatus::ok) return 0;
        if (success == 2) return kZeroingDistance[wdl + 2];

        u32 moves[kMaxJugadas];
        const int n = LegalMoves(d_, moves);
        if (wdl > 0) {
            // A pawn push that keeps the outcome zeroes at once.
            for (int i = 0; i < n; i++) {
                if (!IsPawnMove(moves[i]) || IsCapture(moves[i])) continue;
                if (-After(moves[i], [&] { return Wdl(); }) == wdl) return kZeroingDistance[wdl + 2];
            }
        }
        const int stored = TableDtz(wdl);
        if (status != TbStatus::ok) return 0;
        if (stored != kTbOtherSide) return kZeroingDistance[wdl + 2] + (wdl > 0 ? stored : -stored);

        // The table keeps the other side to move: one ply of moves into it.
        if (wdl > 0) {
            int best = kNoDistance;
            for (int i = 0; i < n; i++) {
                if (IsZeroing(moves[i])) continue;
                const CEstadoPrevio before = d_.Estado();
                d_.Mueve(moves[i]);
                const int v = -Dtz();
                if (v == 1 && IsMate())
                    best = 1;
                else if (v > 0 && v + 1 < best)
                    best = v + 1;
                d_.DesMueve(moves[i], before);
            }
            return best;
        }
        int best = -1;
        for (int i = 0; i < n; i++) {
            int v;
            if (IsZeroing(moves[i])) {
                if (wdl == -2) {
                    v = -1;
                } else {
                    int s;
                    v = After(moves[i], [&] { return AlphaBeta(1, 2, s); }) == 2 ? 0 : -101;
                }
            } else {
                v = -After(moves[i], [&] { return Dtz(); }) - 1;
            }
            best = std::min(best, v);
        }
        return best;
    }
};

TbStatus CTablebase::ProbeWdl(const CDiagrama& d, Wdl& wdl) const {
    CTbProber p(*this, d);
    if (TbStatus s = p.Check(); s != TbStatus::ok) return s;
    const int v = p.Wdl();
    if (p.status == TbStatus::ok) wdl = Wdl(v);
    return p.status;
}

TbStatus CTablebase::ProbeDtz(const CDiagrama& d, int& dtz) const {
    CTbProber p(*this, d);
    if (TbStatus s = p.Check(); s != TbStatus::ok) return s;
    const int v = p.Dtz();
    if (p.status == TbStatus::ok) dtz = v;
    return p.status;
}

TbStatus CTablebase::ProbeMoves(const CDiagrama& d, CTbMoveList& list) const {
    CTbProber p(*this, d);
    if (TbStatus s = p.Check(); s != TbStatus::ok) return s;
    u32 moves[kMaxJugadas];
    const int n = LegalMoves(p.Board(), moves);
    list.n = 0;
    for (int i = 0; i < n; i++) {
        CTbMove& m = list.moves[list.n++];
        m.move = moves[i];
        m.zeroing = IsZeroing(moves[i]);
        p.After(moves[i], [&] {
            m.mate = p.IsMate();
            m.wdl = Wdl(-p.Wdl());
            return 0;
        });
        if (p.status != TbStatus::ok) return p.status;
        // A missing DTZ table leaves the distance unknown, not the move.
        CTbProber q(*this, p.Board());
        q.After(moves[i], [&] {
            m.dtz = -q.Dtz();
            return 0;
        });
        m.dtzKnown = q.status == TbStatus::ok;
        if (!m.dtzKnown) m.dtz = 0;
        if (q.status == TbStatus::damaged) return q.status;
    }
    return TbStatus::ok;
}
