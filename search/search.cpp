// The search object: its start, and the start of each iteration.
#include <algorithm>
#include <cstring>

#include "board/fen.h"
#include "search/search.h"

// A search object can be reused: Reset readies it for a run, Begin copies the shared root onto its
// own board and takes over the options, and BeginIteration rewinds the path to the root.
CSearch::CSearch(const CSearchShared& shared, int index)
    : shared_(shared),
      hash_(nullptr),
      index_(index),
      nodes_(0),
      nodesAtCheck_(0),
      iterationDepth_(0),
      seldepth_(0),
      stop_(0),
      polling_(false),
      sharing_(false),
      tbHits_(0),
      ply_(0),
      bestMove_(0),
      ponderMove_(0),
      rootFiltered_(false),
      severalLines_(false),
      lines_(1),
      reportedLines_(1),
      rootMove_(0),
      nodeLimit_(0),
      results_(shared, index == 0) {
    memset(pathKeys_, 0, sizeof pathKeys_);
    memset(pathMoves_, 0, sizeof pathMoves_);
    memset(pathState_, 0, sizeof pathState_);
}

// Of the methods here only this one clears stop_, so a stop requested between it and Begin is
// kept.
void CSearch::Reset(bool sharing) {
    stop_ = 0;
    nodes_ = 0;
    tbHits_ = 0;
    sharing_ = sharing;
    results_.Reset();
}

void CSearch::Begin() {
    hash_ = shared_.hash;
    nodes_ = 0;
    tbHits_ = 0;
    nodesAtCheck_ = 0;
    // LimitNodes must come after Begin, which would otherwise switch its polling off again.
    polling_ = false;
    char fen[kLargoFen];
    board_.ajedrez960 = shared_.root->ajedrez960;
    board_.LeeFen(shared_.root->EscribeFen(fen), 0);
    board_.FijaReloj50(shared_.root->Reloj50());
    BeginIteration(0);
    const CSearchOptions& options = *shared_.options;
    // A limit of 7 with tables of at most 5 pieces gives 5.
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
    iterationDepth_ = depth;
    seldepth_ = 0;
    memset(pathKeys_, 0, sizeof pathKeys_);
    ply_ = 0;
}
