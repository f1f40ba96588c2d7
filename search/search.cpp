// The search object: its start, and the start of each iteration.
#include <algorithm>
#include <cstring>

#include "board/fen.h"
#include "search/search.h"

CSearch::CSearch(const CSearchShared& shared, int index)
    : index(index),
      shared_(shared),
      nodes(0),
      nodesAtCheck(0),
      iterationDepth(0),
      seldepth(0),
      stop(0),
      polling(false),
      sharing_(false),
      tbHits_(0),
      ply(0),
      bestMove(0),
      ponderMove(0),
      rootFiltered_(false),
      severalLines_(false),
      lines_(1),
      reportedLines_(1),
      rootMove_(0),
      nodeLimit_(0),
      results_(shared, index == 0) {
    memset(pathKeys, 0, sizeof pathKeys);
    memset(pathMoves, 0, sizeof pathMoves);
    memset(pathState, 0, sizeof pathState);
}

void CSearch::Reset(bool sharing) {
    stop = 0;
    nodes = 0;
    tbHits_ = 0;
    sharing_ = sharing;
    results_.Reset();
}

void CSearch::Begin() {
    nodes = 0;
    tbHits_ = 0;
    nodesAtCheck = 0;
    polling = false;
    char fen[kLargoFen];
    board.ajedrez960 = shared_.root->ajedrez960;
    board.LeeFen(shared_.root->EscribeFen(fen), 0);
    board.FijaReloj50(shared_.root->Reloj50());
    BeginIteration(0);
    const CSearchOptions& options = *shared_.options;
    tbPieces_ = std::min(options.tbProbeLimit, shared_.tables->Largest());
    tbDepth_ = options.tbProbeDepth;
    tbRule50_ = options.tb50MoveRule;
    severalLines_ = false;
    lines_ = reportedLines_ = 1;
    gameOver_ = false;
    rootFiltered_ = false;
    results_.Begin();
}

void CSearch::BeginIteration(int depth) {
    iterationDepth = depth;
    seldepth = 0;
    memset(pathKeys, 0, sizeof pathKeys);
    ply = 0;
}
