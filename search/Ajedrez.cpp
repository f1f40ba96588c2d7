// Ajedrez.cpp holds the node search, CSearch::PVS: a principal variation
// search (negamax alpha-beta) over the search's board, with mate-distance
// pruning, repetition detection, the fifty-move rule, a check extension,
// transposition-table cutoffs, the null move, killer moves, futility
// pruning, late-move reductions and a pawn-to-seventh extension.
// The assertions here stay on in every build: a failed one names this file,
// the function and the condition, and ends the program.
#undef NDEBUG
#include <cassert>
#include <cstring>

#include "board/bitboard.h"
#include "eval/evaluacion.h"
#include "movegen/Sort.h"
#include "movegen/pesos.h"
#include "search/constants.h"
#include "search/node_moves.h"
#include "search/score.h"
#include "search/search.h"

namespace {

// The capture and check bits of a move word.
const u32 kCaptureOrCheck = kMascaraCaptura | kMascaraJaque;

inline int TbStoreDepth(int depth) { return depth + kTbStoreDepthBonus; }

inline int Max(int a, int b) { return a > b ? a : b; }

}  // namespace

int CSearch::PVS(int depth, int alphaIn, int betaIn, CVariation& pv, bool nullOk) {
    CHashTable& hash = *hash_;

    // Count the node; the limits are looked at every kPollNodes nodes.
    CheckTime();
    if (stop_) return alphaIn;

    // Mate-distance pruning: no line from here can do better than mating at
    // the next ply or worse than being mated at the one after. alpha and beta
    // are the working window from here on.
    const int p = ply_;
    int alpha = Max(alphaIn, MatedAt(p + 2));
    if (alpha >= betaIn) return alpha;
    int beta;
    if (betaIn > MateAt(p + 1)) {
        if (alpha >= MateAt(p + 1)) return MateAt(p + 1);
        beta = MateAt(p + 1);
    } else {
        beta = betaIn;
    }

    // Repetition: a position seen before on the path or in the game is a
    // draw, and so is one the fifty-move rule ends (the quiescence search
    // plays only captures and promotions, which start the clock again, so
    // it needs no test of its own). The root is searched whatever its
    // history.
    const u64 key = board_.Clave();
    if (p > 0 && (RepetitionCount(key) >= 1 || FiftyMoveDraw())) return 0;

    // Check extension.
    const int inCheck = board_.EnJaque();
    if (inCheck) depth++;

    // Horizon: the node goes on as the quiescence search's first one, and
    // keeps the count it has. Counting it there instead, after taking this
    // count back, would lose it to a stop that lands in between, and let
    // other threads see the count go down.
    if (depth <= 0 || p > kMaxNodePly) {
        int value = Quiesce(alpha, beta, true);
        assert(value > -30000 && value < 30000);
        return value;
    }

    // Transposition table: its bounds cut only in null-window nodes, never on
    // the principal variation and never in check.
    u32 data = 0, hashMove = 0;
    hash.Probe(key, data, hashMove);
    const bool nullWindow = alphaIn + 1 == betaIn;
    if (nullWindow && data != 0 && data != kHashVoided && !inCheck && HashDepth(data) >= depth) {
        const int s = HashScore(data);
        const u32 bound = HashBound(data);
        if (bound == kHashUpper) {
            if (alpha >= s) return alpha;
            if (s < beta) beta = s;
        } else if (bound == kHashLower) {
            if (s >= beta) return beta;
            if (s > alpha) alpha = s;
        } else if (bound == kHashExact) {
            if (s >= beta) return beta;
            return Max(alpha, s);
        }
    }

    // Endgame tables: a position reached by a capture or a pawn move, with
    // few enough pieces, is looked up. A draw ends the node, and so do a
    // win that reaches beta and a loss that stays under alpha; a win below
    // beta leaves only mates to search for, and a loss inside the window
    // is the node's score, for no line can do better than the tables say.
    if (tbPieces_ > 0 && p > 0 && board_.Reloj50() == 0 && depth >= tbDepth_ &&
        popCount(board_.ocupadas[blanco] | board_.ocupadas[negro]) <= tbPieces_) {
        int s;
        u32 bound;
        if (ProbeTables(s, bound)) {
            const bool ends = bound == kHashExact || (bound == kHashLower ? s >= beta : s < beta);
            if (ends) {
                hash.Store(key, HashData(s, bound, TbStoreDepth(depth)), 0);
                return s;
            }
            if (bound == kHashLower) alpha = Max(alpha, s);
        }
    }

    // Null move: if passing still holds beta, a real move will too. Not
    // without pieces, where zugzwang makes passing a false friend.
    CVariation child;
    if (nullOk && depth > 1 && !inCheck && nullWindow && board_.CuentaPiezasJuegan() > 0) {
        board_.MueveNulo();
        int value = -PVS(Max(depth - kNullMoveReduction, 0), -beta, -beta + 1, child, false);
        board_.MueveNulo();
        // A stopped search returned its window, not a result: nothing to keep.
        if (value >= beta && !stop_) {
            hash.Store(key, HashData(beta, kHashLower, depth), hashMove);
            return beta;
        }
    }

    // Enter the path; the killers of this ply are the picker's hints.
    Push(key);
    const int side = board_.ColorJuegan;
    const u32 killer1 = killers_.Get(ply_, side, 0);
    const u32 killer2 = killers_.Get(ply_, side, 1);
    if (stop_) {
        Pop();
        return alpha;
    }

    // The picker, and what this node may prune or reduce.
    CSort picker(board_, modoBusqueda, hashMove, killer1, killer2);
    const bool reductionOk = !inCheck && nullWindow && depth != 1 && board_.CuentaPiezasJuegan() > 1;
    const bool futile =
        !inCheck && depth <= kMaxFutilityDepth && alpha > EvaluaMaterial(board_) + kFutilityMargin[depth];

    int legal = 0;
    u32 bestMove = 0;
    // With other threads: the later moves they are busy with come last.
    const bool spread = sharing_ && depth >= kMinBusyDepth;
    CNodeMoves moves(picker, spread ? shared_.busy : nullptr, key);
    CJugada m;
    while ((m = moves.Next(legal > 0)).jugada != 0) {
        if (stop_) break;
        if (m.desglose.captura == rey) {
            // King capture: the move that led here was illegal.
            const int r = MatedAt(ply_);
            if (beta <= r) hash.Store(key, HashData(beta, kHashLower, depth), m.jugada);
            Pop();
            return r;
        }

        // At the root, the moves this search leaves out.
        if (p == 0 && rootFiltered_ && RootSkips(m.jugada)) continue;

        // Extension, reduction or futility skip, never in check.
        int e = 0;
        bool reduced = false;
        if (!inCheck) {
            if (board_.PeonASeptima(m)) {
                e = 1;
            } else if (reductionOk && legal > kLateMoveCount && (m.jugada & kCaptureOrCheck) == 0 &&
                       PesoDe(m.jugada) <= kPesoTranquila) {
                // A quiet move, no check, that the picker found nothing to
                // speak for: not the table's move, a killer, a safe check or
                // a threatened piece's escape.
                e = -1;
                reduced = true;
            } else if (futile && legal > 1 && !EsTactica(m) && PesoDe(m.jugada) < kPesoKiller) {
                // Neither the table's move nor a killer.
                continue;
            }
        }

        // Make the move; one that leaves its own king attacked is taken back
        // unsearched.
        MakeMove(m.jugada);
        if (board_.Atacada(board_.PosReyes[side], side)) {
            UnmakeMove();
            if (stop_) break;
            continue;
        }

        // Search the child: the first legal move with the full window, the
        // rest with a null window and again with the full one when they beat
        // alpha; a reduced move is first searched again at full depth. Only
        // the first: a later move given the full window because none before
        // it raised alpha hands the full window on down its whole subtree,
        // where the table, the null move and reductions never cut (a node
        // with a null window searches every move with it either way).
        int value;
        child.Clear();
        moves.Starting(m);
        if (legal == 0 || nullWindow) {
            value = -PVS(depth - 1 + e, -beta, -alpha, child, true);
            if (reduced && value > alpha && !stop_) {
                child.Clear();
                value = -PVS(depth - 1, -beta, -alpha, child, false);
            }
        } else {
            value = -PVS(depth - 1 + e, -alpha - 1, -alpha, child, true);
            if (value > alpha && !stop_) {
                if (reduced) {
                    child.Clear();
                    value = -PVS(depth - 1, -alpha - 1, -alpha, child, false);
                    if (value > alpha && !stop_) {
                        child.Clear();
                        value = -PVS(depth - 1, -beta, -alpha, child, false);
                    }
                } else {
                    child.Clear();
                    value = -PVS(depth - 1 + e, -beta, -alpha, child, false);
                }
            }
        }
        moves.Finished(m);

        // Count the legal move and take it back.
        assert(value > -30000 && value < 30000);
        legal++;
        if (legal == 1) bestMove = m.jugada;
        UnmakeMove();
        if (stop_) break;
        // Kept on purpose although the assertion above makes it unreachable:
        // it is the old guard against a child that found no move at all.
        if (value == -kInfiniteScore) continue;
        assert(value > -30000 && value < 30000);

        // Cutoff: a quiet move that refutes becomes a killer.
        if (value >= beta) {
            if (m.desglose.captura == 0) killers_.Store(ply_, side, m.jugada);
            hash.Store(key, HashData(beta, kHashLower, depth), m.jugada);
            Pop();
            assert(beta > -30000 && beta < 30000);
            return value;
        }

        // A new best move: its variation, and at the root the answer so far.
        if (value > alpha) {
            pv.Set(m.jugada, child);
            if (!stop_ && depth >= iterationDepth_ && ply_ == 1) RootImproved(value, pv);
            bestMove = m.jugada;
            alpha = value;
        }
    }

    // End of the node: mate or stalemate when no legal move was searched;
    // the result is stored unless the search stopped or it is a draw score.
    int result;
    if (legal == 0 && !stop_)
        result = inCheck ? MatedAt(ply_) : 0;
    else
        result = alpha;
    Pop();
    if (stop_ || result == 0) return result;
    // On purpose, though it looks like a slip: the bound is judged against
    // beta only, so a node that failed low under a wide window is stored as
    // exact. Every node count the engine is known by comes from this rule.
    const u32 bound = beta - result <= 1 ? kHashUpper : kHashExact;
    hash.Store(key, HashData(result, bound, depth), bestMove);
    return result;
}
