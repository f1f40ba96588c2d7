// "position" inside the process, where the game record can be seen: what a
// taken text sets, and that a refused one changes nothing at all.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "protocol/Uci.h"
#include "search/Ajedrez.h"
#include "tests/board/texto.h"

namespace {

struct Record {
    std::string fen;
    std::string searchFen;
    std::vector<u64> keys;
};

class PositionRecord : public ::testing::Test {
protected:
    // Runs one "position" line through the handler, as the loop would.
    void PositionLine(const std::string& text) {
        ASSERT_LT(text.size(), size_t(kLineSize));
        memset(uci.line, 0, sizeof uci.line);
        memcpy(uci.line, text.data(), text.size());
        uci.restart = 1;
        ASSERT_STREQ(uci.GetToken(), "position");
        uci.Position();
        EXPECT_EQ(uci.GetToken(), nullptr) << text;
    }

    Record Snapshot() {
        Record r;
        r.fen = Fen(partida.gameBoard);
        // The board a search of this position starts from.
        partida.MainSearch().Begin();
        r.searchFen = Fen(partida.MainSearch().Board());
        for (int i = 0; i <= partida.record.count; i++) r.keys.push_back(partida.record.keys[i]);
        return r;
    }

    CPartida partida;
    CUci uci{partida};
    const int& gameKeyCount = partida.record.count;
    const u64* gameKeys = partida.record.keys;
};

void ExpectSame(const Record& a, const Record& b, const std::string& why) {
    EXPECT_EQ(a.fen, b.fen) << why;
    EXPECT_EQ(a.searchFen, b.searchFen) << why;
    EXPECT_EQ(a.keys, b.keys) << why;
}

TEST_F(PositionRecord, StartposWithMovesRecordsEveryKey) {
    PositionLine("position startpos moves e2e4 e7e5");
    EXPECT_EQ(gameKeyCount, 2);
    EXPECT_EQ(Fen(partida.gameBoard),
              "rnbqkbnr/pppp1ppp/8/4p3/4P3/8/PPPP1PPP/RNBQKBNR w KQkq e6 ");
    partida.MainSearch().Begin();
    EXPECT_EQ(Fen(partida.MainSearch().Board()), Fen(partida.gameBoard));
    EXPECT_EQ(gameKeys[2], partida.gameBoard.Clave());
    EXPECT_NE(gameKeys[0], gameKeys[1]);
    EXPECT_NE(gameKeys[1], gameKeys[2]);

    // "moves" straight after "position" plays on the current position and
    // restarts the record there.
    u64 before = gameKeys[2];
    PositionLine("position moves g1f3");
    EXPECT_EQ(gameKeyCount, 1);
    EXPECT_EQ(gameKeys[0], before);
    EXPECT_EQ(Fen(partida.gameBoard),
              "rnbqkbnr/pppp1ppp/8/4p3/4P3/5N2/PPPP1PPP/RNBQKB1R b KQkq - ");
}

TEST_F(PositionRecord, ShortFenStopsAtMoves) {
    PositionLine("position fen k7/8/2K5/8/8/8/8/8 w - - moves c6c7");
    EXPECT_EQ(Fen(partida.gameBoard), "k7/2K5/8/8/8/8/8/8 b - - ");
    EXPECT_EQ(gameKeyCount, 1);
}

TEST_F(PositionRecord, LongCountersAreCutNotRefused) {
    PositionLine("position startpos");
    PositionLine("position fen k7/8/2K5/8/8/8/8/8 w - - 0 " + std::string(200, '9') + " moves c6c7");
    EXPECT_EQ(Fen(partida.gameBoard), "k7/2K5/8/8/8/8/8/8 b - - ");
}

TEST_F(PositionRecord, RefusedTextChangesNothing) {
    const std::string refused[] = {
        "position fen 8/8/8/8/8/8/8/8 w - - 0 1 moves a1a2",
        "position fen",
        "position fen moves e2e4",
        // Accepted by the reader, but its board fields do not fit the position text.
        "position fen k7/8/2K5/8/8/8/8/8" + std::string(70, 'x') + " w - - 0 1",
        "position fen k7/8/2K5/8/8/8/8/8 w - " + std::string(70, '-') + " 0 1",
    };
    for (const std::string& line : refused) {
        PositionLine("position startpos moves e2e4 e7e5");
        Record before = Snapshot();
        PositionLine(line);
        ExpectSame(before, Snapshot(), line);
    }
}

}  // namespace
