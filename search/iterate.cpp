// Iterative deepening: one complete search for "go", its "info" reports and
// the "bestmove" answer.
#include <cinttypes>
#include <cstdio>
#include <cstring>

#include "movegen/jugadas.h"
#include "protocol/input.h"
#include "protocol/output.h"
#include "search/Ajedrez.h"

void CPartida::Think() {
    if (!readyFlag) return;
    readyFlag = 0;
    IndexGameKeys();
    Iterate();
    gameFilterOn = 0;
    // Infinite analysis answers only when told to, even once it has nothing
    // more to search.
    if (infinite && !stop) {
        const int heard = WaitSearchInput();
        if (heard == kPollQuit || heard == kPollEnd) quitRequested = 1;
    }
    if (!quiet) Print("bestmove %s\n", bestMoveText);
    readyFlag = 1;
}

// The answer before the first report: the first move of the game board's
// GeneraJugadas list that does not leave its own king attacked. A word that
// captures a king is never made (the position before it was illegal); with no
// legal move at all the answer is the null move.
void CPartida::FirstLegalMove() {
    strcpy(bestMoveText, "0000");
    CDiagrama& b = gameBoard;
    const int side = b.ColorJuegan;
    const int enroques = b.enroques, en_pasant = b.en_pasant;
    CListaJugadas lista;
    GeneraJugadas(b, lista);
    for (int i = 0; i < lista.n; i++) {
        CJugada j(lista.jugadas[i]);
        if (j.jugada == 0 || j.desglose.captura == rey) continue;
        b.Mueve(j);
        const int legal = !b.Atacada(b.PosReyes[side], side);
        b.DesMueve(j);
        b.enroques = enroques;
        b.en_pasant = en_pasant;
        if (legal) {
            char text[LARGO_TEXTO_JUGADA];
            strcpy(bestMoveText, TextoJugada(j, text));
            return;
        }
    }
}

void CPartida::Iterate() {
    nodes = 0;
    stop = 0;
    nodesAtCheck = 0;
    seldepth = 0;
    startTime = ClockMs();
    nodesAtListen = 0;
    polling = timeLimit != 0 || nodeLimit > 0 || listening;

    char fen[LARGO_FEN];
    searchBoard.LeeFen(gameBoard.EscribeFen(fen), 0);
    memset(pathKeys, 0, sizeof pathKeys);
    ply = 0;
    char rootText[PV_SIZE];
    rootText[0] = 0;
    hash.NewSearch();
    FirstLegalMove();

    iterationDepth = 1;
    int score = PVS(1, -999999, 999999, rootText, 0);
    if (rootText[0]) {
        Report(score, rootText);
        size_t n = strcspn(rootText, " ");
        if (n >= sizeof bestMoveText) n = sizeof bestMoveText - 1;
        memcpy(bestMoveText, rootText, n);
        bestMoveText[n] = 0;
    }
    iterationDepth = 2;
    if (stop) return;

    int mateIterations = 0;
    for (;;) {
        if (timeLimit != 0 && ClockMs() - startTime > timeLimit) break;
        if (nodeLimit > 0 && nodes >= nodeLimit) break;
        if (maxDepth != 0 && maxDepth < iterationDepth) break;
        if (iterationDepth > 65) break;
        seldepth = 0;
        memset(pathKeys, 0, sizeof pathKeys);
        ply = 0;
        score = PVS(iterationDepth, -999999, 999999, rootText, 0);
        // An interrupted iteration proves nothing; a better root move it
        // announced has already become the answer.
        if (stop == 1) break;
        Report(score, rootText);
        if ((score >= 29951 && score <= 29999) || (score >= -29999 && score <= -29951)) mateIterations++;
        rootText[0] = 0;
        if (timeLimit != 0 && mateIterations > 4) break;
        iterationDepth++;
        if (stop) break;
    }
}

// Fields up to "pv" in the order GUIs and runners read them; the variation
// comes last, since a reader takes the rest of the line as the variation.
void CPartida::Report(int score, const char* pv) {
    if (iterationDepth <= 4 || quiet) return;
    s64 elapsed = ClockMs() - startTime;
    if (elapsed <= 0) elapsed = 1;
    const s64 nps = nodes * 1000 / elapsed;
    // The variation text ends in a space, which the line does not.
    int pvLength = int(strnlen(pv, PV_SIZE));
    while (pvLength > 0 && pv[pvLength - 1] == ' ') pvLength--;
    char scoreText[32];
    if (score > 29949 || score < -29949) {
        const int mate = score > 29949 ? (30000 - score) / 2 : (-30000 - score) / 2;
        snprintf(scoreText, sizeof scoreText, "mate %d", mate);
    } else {
        snprintf(scoreText, sizeof scoreText, "cp %d", score);
    }
    Print("info depth %d seldepth %d score %s nodes %" PRId64 " nps %" PRId64 " hashfull %d time %" PRId64
          " pv %.*s\n",
          iterationDepth, seldepth, scoreText, nodes, nps, hash.HashFull(), elapsed, pvLength, pv);
}
