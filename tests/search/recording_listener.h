// A game of its own for every test, with a listener that keeps what the
// search told it.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/fen.h"
#include "board/move.h"
#include "search/Ajedrez.h"

// A move word's text, "0000" for none, as the protocol prints it.
inline std::string MoveText(u32 move) {
    char text[kLargoTextoJugada];
    return move ? TextoJugada(CJugada(move), text) : "0000";
}

class RecordingListener : public CSearchListener {
public:
    std::vector<CSearchReport> reports;
    std::vector<std::string> pvs;  // each report's variation as text
    std::vector<std::string> bestMoves;
    std::vector<std::string> ponders;  // the reply each answer named, "" for none

    void Report(const CSearchReport& r) override {
        reports.push_back(r);
        std::string pv;
        for (int i = 0; i < r.pvLength; i++) pv += (i ? " " : "") + MoveText(r.pv[i]);
        pvs.push_back(pv);
        reports.back().pv = nullptr;  // the moves live only during the call
    }
    void BestMove(u32 move, u32 ponder) override {
        bestMoves.push_back(MoveText(move));
        ponders.push_back(ponder ? MoveText(ponder) : "");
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
    GameFixture() { partida.SetListener(&listener); }

    // As "ucinewgame", "position fen F" would leave it, with no limits set,
    // and the main search's board on the position as a search begins.
    void Prepare(const char* fen) {
        partida.NewGame();
        partida.ClearHash();
        ASSERT_EQ(partida.SetPosition(fen), 1) << fen;
        partida.MainSearch().Begin();
        limits = CLimits();
        listener.Forget();
    }

    // A search of the prepared position to the given depth (0: no limit),
    // within the other limits set since Prepare.
    void Think(int depth) {
        limits.maxDepth = depth;
        listener.Forget();
        partida.Think(limits);
    }

    CPartida partida;
    CSearch& search = partida.MainSearch();
    CLimits limits;
    RecordingListener listener;
};
