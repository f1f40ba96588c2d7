// A game of its own for every test, with a listener that keeps what the
// search told it.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/fen.h"
#include "search/Ajedrez.h"

class RecordingListener : public CSearchListener {
public:
    std::vector<CSearchReport> reports;
    std::vector<std::string> pvs;  // each report's variation as text
    std::vector<std::string> bestMoves;
    std::vector<std::string> ponders;  // the reply each answer named, "" for none

    void Report(const CSearchReport& r) override {
        reports.push_back(r);
        pvs.emplace_back(r.pv, size_t(r.pvLength));
        reports.back().pv = nullptr;  // the text lives only during the call
    }
    void BestMove(const char* move, const char* ponder) override {
        bestMoves.push_back(move);
        ponders.push_back(ponder);
    }
    void Forget() {
        reports.clear();
        pvs.clear();
        bestMoves.clear();
        ponders.clear();
    }
};

class GameFixture : public ::testing::Test {
protected:
    GameFixture() { partida.listener = &listener; }

    // As "ucinewgame", "position fen F" would leave it, with no limits set.
    void Prepare(const char* fen) {
        partida.NewGame();
        partida.ClearHash();
        ASSERT_EQ(partida.SetPosition(fen), 1) << fen;
        char text[LARGO_FEN];
        partida.search.board.LeeFen(partida.gameBoard.EscribeFen(text), 0);
        partida.limits = CLimits();
        partida.limits.timeLimit = 0;
        listener.Forget();
    }

    // A search of the prepared position to the given depth (0: no limit).
    void Think(int depth) {
        partida.limits.maxDepth = depth;
        listener.Forget();
        partida.Think();
    }

    CPartida partida;
    RecordingListener listener;
};
