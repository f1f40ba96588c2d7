// The game-and-search object and its node search: a principal variation
// search (negamax alpha-beta) over searchBoard.
#include "search/Ajedrez.h"

#include <cassert>
#include <cstring>

#include "eval/evaluacion.h"
#include "eval/tablas.h"
#include "movegen/Sort.h"
#include "search/pv.h"

CPartida partida;

CPartida::CPartida()
    : nodes(0),
      nodesAtCheck(0),
      iterationDepth(0),
      seldepth(0),
      startTime(0),
      stop(0),
      maxDepth(0),
      timeLeft(0),
      increment(0),
      timeLimit(500000),
      ply(0),
      readyFlag(0),
      nodeLimit(0),
      listening(0),
      selfLimited(0),
      infinite(0),
      quitRequested(0),
      quiet(0),
      moveOverhead(kDefaultMoveOverhead),
      polling(0),
      nodesAtListen(0),
      gameFilterOn(0) {
    memset(gameFilter, 0, sizeof gameFilter);
    memset(pathKeys, 0, sizeof pathKeys);
    memset(pathMoves, 0, sizeof pathMoves);
    memset(pathState, 0, sizeof pathState);
    memset(bestMoveText, 0, sizeof bestMoveText);
    hash.Clear();
    // The boards were read before the piece-square tables were filled: read
    // again, they carry the sums the evaluation adds.
    IniciaTablas();
    searchBoard.PosicionInicial();
    gameBoard.PosicionInicial();
}

namespace {

// Margins of futility pruning by remaining depth (1 to 4), in centipawns.
const int kFutilityMargin[5] = {0, 60, 80, 200, 200};

inline int Max(int a, int b) { return a > b ? a : b; }

}  // namespace

int CPartida::PVS(int depth, int alphaIn, int betaIn, char* pv, int nullOk) {
    // ---- 1-2. Count the node; the limits are looked at every 300 nodes. ----
    CheckTime();
    if (stop) return alphaIn;

    // ---- 3. Mate-distance pruning: no line from here can beat a mate already
    // found closer to the root. alpha and beta are the working window. ----
    const int p = ply;
    int alpha = Max(alphaIn, p - 29998);
    if (alpha >= betaIn) return alpha;
    int beta;
    if (betaIn > 29999 - p) {
        if (alpha >= 29999 - p) return 29999 - p;
        beta = 29999 - p;
    } else {
        beta = betaIn;
    }

    // ---- 4-5. A position seen before on the path or in the game is a draw.
    // The root is searched whatever its history. ----
    const u64 key = searchBoard.GetHash();
    if (p > 0 && RepetitionCount(key) >= 1) return 0;

    // ---- 6. Check extension. ----
    const int inCheck = searchBoard.EnJaque();
    if (inCheck) depth++;

    // ---- 7. Horizon: the quiescence search counts this node itself. ----
    if (depth <= 0 || p > 65) {
        nodes--;
        int value = Quiesce(alpha, beta);
        assert(value > -30000 && value < 30000);
        return value;
    }

    // ---- 8-9. Transposition table: bounds cut only in null-window nodes,
    // never on the principal variation and never in check. ----
    int data = 0, hashMove = 0;
    hash.Probe(key, data, hashMove);
    const bool nullWindow = alphaIn + 1 == betaIn;
    if (nullWindow && data != 0 && data != int(HASH_VOIDED) && !inCheck && ((data >> 20) & 0xFF) >= depth) {
        const int s = s16(data & 0xFFFF);
        const int flags = data & int(HASH_UPPER | HASH_LOWER);
        if (flags == int(HASH_UPPER)) {
            if (alpha >= s) return alpha;
            if (s < beta) beta = s;
        } else if (flags == int(HASH_LOWER)) {
            if (s >= beta) return beta;
            if (s > alpha) alpha = s;
        } else if (flags == int(HASH_UPPER | HASH_LOWER)) {
            if (s >= beta) return beta;
            return Max(alpha, s);
        }
    }

    // ---- 10. Null move: if passing still holds beta, a real move will too.
    // Not without pieces, where zugzwang makes passing a false friend. ----
    char child[PV_SIZE];
    if (nullOk == 1 && depth > 1 && !inCheck && nullWindow && searchBoard.CuentaPiezasJuegan() > 0) {
        searchBoard.MueveNulo();
        child[0] = 0;
        int value = -PVS(Max(depth - 4, 0), -beta, -beta + 1, child, 0);
        searchBoard.MueveNulo();
        if (value >= beta) {
            hash.Store(key, depth << 20 | int(HASH_LOWER) | (beta & 0xFFFF), hashMove);
            return beta;
        }
    }

    // ---- 11-13. Enter the path; the picker's hints. ----
    Push(key);
    const int side = searchBoard.ColorJuegan;
    const int killer1 = hash.GetKiller(ply, side, 0);
    const int killer2 = hash.GetKiller(ply, side, 1);
    if (stop) {
        Pop();
        return alpha;
    }

    // ---- 14-16. The picker, and what this node may prune or reduce. ----
    CSort picker(searchBoard, modoBusqueda, u32(hashMove), u32(killer1), u32(killer2));
    const bool reductionOk = !inCheck && nullWindow && depth != 1 && searchBoard.CuentaPiezasJuegan() > 1;
    const bool futile = !inCheck && depth <= 4 && alpha > EvaluaMaterial(searchBoard) + kFutilityMargin[depth];

    int legal = 0;
    int bestMove = 0;
    bool raised = false;
    for (;;) {
        CJugada m = picker.Siguiente();
        if (m.jugada == 0 || stop) break;
        if (m.desglose.captura == rey) {
            // ---- King capture: the move that led here was illegal. ----
            const int r = ply - 30000;
            if (beta <= r) hash.Store(key, depth << 20 | int(HASH_LOWER) | (beta & 0xFFFF), int(m.jugada));
            Pop();
            return r;
        }

        // ---- 17. Extension, reduction or futility skip. ----
        int e = 0;
        bool reduced = false;
        if (!inCheck) {
            if (searchBoard.PeonASeptima(m)) {
                e = 1;
            } else if (reductionOk && legal > 4 && (m.jugada & 0xF0000) == 0 && PesoDe(m.jugada) <= PESO_TRANQUILA) {
                // A quiet move, no check, that the picker found nothing to
                // speak for: not the table's move, a killer, a safe check or
                // a threatened piece's escape.
                e = -1;
                reduced = true;
            } else if (futile && legal > 1 && !EsTactica(m) && PesoDe(m.jugada) < PESO_KILLER) {
                // Neither the table's move nor a killer.
                continue;
            }
        }

        // ---- 18. Make the move; a move that leaves its own king attacked is
        // taken back unsearched. ----
        MakeMove(int(m.jugada));
        if (searchBoard.Atacada(searchBoard.PosReyes[side], side)) {
            UnmakeMove();
            if (stop) break;
            continue;
        }

        // ---- 19. Search the child: the first move with the full window, the
        // rest with a null window and again with the full one when they beat
        // alpha; a reduced move is first re-searched at full depth. ----
        int value;
        child[0] = 0;
        if (!raised) {
            value = -PVS(depth - 1 + e, -beta, -alpha, child, 1);
            if (reduced && value > alpha && !stop) {
                child[0] = 0;
                value = -PVS(depth - 1, -beta, -alpha, child, 0);
            }
        } else {
            value = -PVS(depth - 1 + e, -alpha - 1, -alpha, child, 1);
            if (value > alpha && !stop) {
                if (reduced) {
                    child[0] = 0;
                    value = -PVS(depth - 1, -alpha - 1, -alpha, child, 0);
                    if (value > alpha && !stop) {
                        child[0] = 0;
                        value = -PVS(depth - 1, -beta, -alpha, child, 0);
                    }
                } else {
                    child[0] = 0;
                    value = -PVS(depth - 1 + e, -beta, -alpha, child, 0);
                }
            }
        }

        // ---- 20-22. Count the legal move; take it back. ----
        assert(value > -30000 && value < 30000);
        legal++;
        if (legal == 1) bestMove = int(m.jugada);
        UnmakeMove();
        if (stop) break;
        if (value == -999999) continue;
        assert(value > -30000 && value < 30000);

        // ---- 23. Cutoff. ----
        if (value >= beta) {
            if (m.desglose.captura == 0) hash.StoreKiller(ply, side, int(m.jugada));
            hash.Store(key, depth << 20 | int(HASH_LOWER) | (beta & 0xFFFF), int(m.jugada));
            Pop();
            assert(beta > -30000 && beta < 30000);
            return value;
        }

        // ---- 24. A new best move: its variation, and at the root a report. ----
        if (value > alpha) {
            char text[LARGO_TEXTO_JUGADA];
            JoinPv(pv, TextoJugada(m, text), child);
            if (!stop && depth >= iterationDepth && ply == 1) {
                Report(value, pv);
                strcpy(bestMoveText, text);
            }
            bestMove = int(m.jugada);
            raised = true;
            alpha = value;
        }
    }

    // ---- 25-28. End of the node: mate or stalemate when no legal move was
    // searched; stored unless stopped or a draw score. ----
    int result;
    if (legal == 0 && !stop)
        result = inCheck ? ply - 30000 : 0;
    else
        result = alpha;
    Pop();
    if (stop || result == 0) return result;
    const int flags = beta - result <= 1 ? int(HASH_UPPER) : int(HASH_UPPER | HASH_LOWER);
    hash.Store(key, depth << 20 | flags | (result & 0xFFFF), bestMove);
    return result;
}
