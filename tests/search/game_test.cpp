// The game record, the search path and the repetition test.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "search/Ajedrez.h"
#include "tests/board/texto.h"

namespace {

class GameTest : public ::testing::Test {
protected:
    void SetUp() override { partida.NewGame(); }

    void Play(const std::vector<std::string>& moves) {
        for (const std::string& m : moves) ASSERT_EQ(partida.PlayMoveText(m.c_str()), 0) << m;
    }

    // The key the search board gets for the game position: through its FEN text.
    u64 RoundTripKey() {
        CDiagrama b;
        EXPECT_EQ(b.LeeFen(Fen(partida.gameBoard).c_str(), 0), 1);
        return b.Clave();
    }

    CPartida partida;
    CGameRecord& record = partida.record;
    CSearch& search = partida.MainSearch();
};

// Clients that never send "Hash" rely on the size the option line announces.
TEST_F(GameTest, TheTableStartsAtTheAnnouncedSize) {
    CHashTable announced;
    announced.Resize(kDefaultHashMegabytes);
    EXPECT_EQ(partida.hash.numBuckets, announced.numBuckets);
    EXPECT_GT(partida.hash.numBuckets, 65535);
}

TEST_F(GameTest, MovesExtendTheKeyRecord) {
    const u64 start = record.keys[0];
    EXPECT_EQ(record.count, 0);
    Play({"e2e4", "e7e5"});
    EXPECT_EQ(record.count, 2);
    EXPECT_EQ(record.keys[0], start);
    EXPECT_NE(record.keys[1], start);
    EXPECT_NE(record.keys[2], record.keys[1]);
    EXPECT_EQ(record.keys[2], partida.gameBoard.Clave());
    // A word naming no move is refused, and the unchanged key is recorded again.
    EXPECT_EQ(partida.PlayMoveText("e2e4"), -1);
    EXPECT_EQ(partida.PlayMoveText(""), -1);
    EXPECT_EQ(record.count, 4);
    EXPECT_EQ(record.keys[4], record.keys[2]);
    EXPECT_EQ(Fen(partida.gameBoard), "rnbqkbnr/pppp1ppp/8/4p3/4P3/8/PPPP1PPP/RNBQKBNR w KQkq e6 ");
}

TEST_F(GameTest, CastlingAliases) {
    const struct {
        const char* fen;
        const char* word;
        const char* after;
    } cases[] = {
        {"r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1", "O-O", "r3k2r/8/8/8/8/8/8/R4RK1 b kq - "},
        {"r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1", "0-0", "r3k2r/8/8/8/8/8/8/R4RK1 b kq - "},
        {"r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1", "OOO", "r3k2r/8/8/8/8/8/8/2KR3R b kq - "},
        {"r3k2r/8/8/8/8/8/8/R3K2R b KQkq - 0 1", "OO", "r4rk1/8/8/8/8/8/8/R3K2R w KQ - "},
        {"r3k2r/8/8/8/8/8/8/R3K2R b KQkq - 0 1", "000", "2kr3r/8/8/8/8/8/8/R3K2R w KQ - "},
        {"r3k2r/8/8/8/8/8/8/R3K2R b KQkq - 0 1", "O-O-O", "2kr3r/8/8/8/8/8/8/R3K2R w KQ - "},
        {"r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1", "e1g1", "r3k2r/8/8/8/8/8/8/R4RK1 b kq - "},
    };
    for (const auto& c : cases) {
        ASSERT_EQ(partida.SetPosition(c.fen), 1);
        EXPECT_EQ(partida.PlayMoveText(c.word), 0) << c.word;
        EXPECT_EQ(Fen(partida.gameBoard), c.after) << c.word;
    }
}

// With the option on, positions are read as Chess960 ones from the next
// SetPosition or NewGame; the aliases castle with the rook of their side.
TEST_F(GameTest, Chess960CastlingAndKeys) {
    partida.options.chess960 = true;
    const struct {
        const char* fen;
        std::vector<std::string> moves;
        const char* after;
    } cases[] = {
        {"rk5r/8/8/8/8/8/8/RK5R w HAha - 0 1", {"O-O-O", "O-O-O"}, "2kr3r/8/8/8/8/8/8/2KR3R w - - "},
        {"rk5r/8/8/8/8/8/8/RK5R w HAha - 0 1", {"b1h1", "b8a8"}, "2kr3r/8/8/8/8/8/8/R4RK1 w - - "},
        // The king's own squares: castling where no step has them.
        {"rk5r/8/8/8/8/8/8/RK5R w KQkq - 0 1", {"b1g1", "b8c8"}, "r1k4r/8/8/8/8/8/8/R4RK1 w - - "},
        // Rooks that leave and come back, a rook taken on its square.
        {"1r2k1r1/8/8/8/8/8/8/1R2K1R1 w GBgb - 0 1", {"b1b2", "b8b7", "b2b1", "b7b8"}, "1r2k1r1/8/8/8/8/8/8/1R2K1R1 w Gg - "},
        {"1r2k1r1/8/8/8/8/8/8/1R2K1R1 w GBgb - 0 1", {"g1g8", "e8d7"}, "1r4R1/3k4/8/8/8/8/8/1R2K3 w B - "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fen);
        ASSERT_EQ(partida.SetPosition(c.fen), 1);
        for (const std::string& m : c.moves) {
            ASSERT_EQ(partida.PlayMoveText(m.c_str()), 0) << m;
            // The search board reads the game position back through its FEN.
            CDiagrama b;
            b.ajedrez960 = true;
            ASSERT_EQ(b.LeeFen(Fen(partida.gameBoard).c_str(), 0), 1);
            EXPECT_EQ(record.keys[record.count], b.Clave()) << m;
        }
        EXPECT_EQ(Fen(partida.gameBoard), c.after);
    }
    EXPECT_EQ(partida.PlayMoveText("O-O"), -1);  // no right left
    partida.NewGame();
    EXPECT_EQ(Fen(partida.gameBoard), "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w HAha - ");
    // Standard chess reads rook files only where they are its own corners.
    partida.options.chess960 = false;
    EXPECT_EQ(partida.SetPosition("rk5r/8/8/8/8/8/8/RK5R w HAha - 0 1"), 0);
    EXPECT_EQ(partida.SetPosition("r3k2r/8/8/8/8/8/8/R3K2R w HAha - 0 1"), 1);
    EXPECT_EQ(Fen(partida.gameBoard), "r3k2r/8/8/8/8/8/8/R3K2R w KQkq - ");
}

TEST_F(GameTest, RefusedFenChangesNothing) {
    Play({"e2e4"});
    const std::string fen = Fen(partida.gameBoard);
    const u64 key = record.keys[1];
    EXPECT_EQ(partida.SetPosition("8/8/8/8/8/8/8/8 w - - 0 1"), 0);  // no kings
    EXPECT_EQ(Fen(partida.gameBoard), fen);
    EXPECT_EQ(record.count, 1);
    EXPECT_EQ(record.keys[1], key);
    EXPECT_EQ(partida.SetPosition("4k3/8/8/8/8/8/8/4K3 b - - 0 1"), 1);
    EXPECT_EQ(record.count, 0);
}

// The castling word of the game board collects lost-right bits move by move;
// the key recorded for the game must be the one the search board, read from
// FEN, computes for the same position.
TEST_F(GameTest, RecordedKeysMatchTheFenRoundTrip) {
    const struct {
        const char* fen;
        std::vector<std::string> moves;
    } cases[] = {
        {"r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1", {"a1a2", "a8a7", "h1h2", "h8h7", "a2a1", "a7a8"}},
        {"r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1", {"e1e2", "e8d8", "e2e1", "d8e8"}},
        {"r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1", {"a1a8", "e8d7", "h1h8"}},  // rooks captured on corners
        {"4k3/8/8/8/8/8/8/4K3 b Kq - 0 1", {"e8d8", "e1d1"}},               // rights without rooks
        {"rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", {"g1f3", "g8f6", "h1g1", "h8g8"}},
    };
    for (const auto& c : cases) {
        ASSERT_EQ(partida.SetPosition(c.fen), 1) << c.fen;
        EXPECT_EQ(record.keys[0], RoundTripKey()) << c.fen;
        for (const std::string& m : c.moves) {
            ASSERT_EQ(partida.PlayMoveText(m.c_str()), 0) << m;
            EXPECT_EQ(record.keys[record.count], RoundTripKey()) << c.fen << " after " << m;
        }
    }
}

// Both white rooks went away and came back: the same position as one whose
// FEN says white may not castle, so the search must see the repetition.
TEST_F(GameTest, RepetitionWithLostRightsIsSeen) {
    ASSERT_EQ(partida.SetPosition("r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 0 1"), 1);
    Play({"a1a2", "a8a7", "a2a1", "a7a8", "h1h2", "h8h7", "h2h1", "h7h8", "a1a2", "a8a7", "a2a1", "a7a8"});
    const u64 now = record.keys[record.count];
    EXPECT_EQ(now, RoundTripKey());
    EXPECT_EQ(now, record.keys[8]);
    search.Begin();
    EXPECT_EQ(search.RepetitionCount(now), 1);
}

// The halfmove clock comes from the FEN and the game's moves, and the search
// board starts from the game's: its FEN text does not carry it.
TEST_F(GameTest, TheClockFollowsTheGamesMoves) {
    ASSERT_EQ(partida.SetPosition("r3k3/4p3/8/8/8/8/3P4/R3K3 w Qq - 90 60"), 1);
    const struct {
        const char* move;
        int clock;
    } moves[] = {
        {"a1a2", 91}, {"a8a7", 92}, {"O-O", 92},  // no right left: passed over, the board unchanged
        {"e1d1", 93}, {"e7e5", 0}, {"a2a7", 0}, {"e8f8", 1}, {"d2d3", 0}, {"f8g8", 1},
    };
    for (const auto& m : moves) {
        partida.PlayMoveText(m.move);
        EXPECT_EQ(partida.gameBoard.Reloj50(), m.clock) << m.move;
        search.Begin();
        EXPECT_EQ(search.Board().Reloj50(), m.clock) << m.move;
    }
    ASSERT_EQ(partida.SetPosition("4k3/8/8/8/8/8/8/4K3 w - - 12 40"), 1);
    search.Begin();
    EXPECT_EQ(search.Board().Reloj50(), 12);
    partida.NewGame();
    search.Begin();
    EXPECT_EQ(search.Board().Reloj50(), 0);
}

TEST_F(GameTest, LongGamesKeepTheLastKeys) {
    const char* shuffle[4] = {"g1f3", "g8f6", "f3g1", "f6g8"};
    for (int i = 0; i < 1100; i++) ASSERT_EQ(partida.PlayMoveText(shuffle[i % 4]), 0);
    EXPECT_EQ(record.count, kGameKeys - 1);
    EXPECT_EQ(record.keys[record.count], partida.gameBoard.Clave());
    // 1100 moves is a multiple of the four-move cycle: back at the start.
    EXPECT_EQ(Fen(partida.gameBoard), "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - ");
    for (int i = 0; i + 4 < kGameKeys; i++) ASSERT_EQ(record.keys[i], record.keys[i + 4]) << i;
    EXPECT_NE(record.keys[kGameKeys - 1], record.keys[kGameKeys - 2]);
}

TEST_F(GameTest, PathPushPopAndSeldepth) {
    ASSERT_EQ(partida.SetPosition("r3k2r/8/8/8/4P3/8/8/R3K2R b KQkq e3 0 1"), 1);
    search.Begin();
    EXPECT_EQ(search.Seldepth(), 0);
    search.Push(111);
    search.Push(222);
    EXPECT_EQ(search.Ply(), 2);
    EXPECT_EQ(search.Seldepth(), 2);
    EXPECT_EQ(search.PathKey(0), 111u);
    EXPECT_EQ(search.PathKey(1), 222u);
    EXPECT_EQ(search.PathStateAt(2).enroques, 0);
    EXPECT_EQ(search.PathStateAt(2).en_pasant, 20);
    search.Pop();
    search.Pop();
    search.Pop();  // never below the root
    EXPECT_EQ(search.Ply(), 0);
    EXPECT_EQ(search.Seldepth(), 2);
}

// The word cannot give back the castling word, the en-passant square or the
// clock: the path keeps them for the unmake.
TEST_F(GameTest, UnmakeRestoresCastlingAndEnPassant) {
    const struct {
        const char* fen;
        u32 move;
    } cases[] = {
        {"r3k2r/8/8/8/4P3/8/8/R3K2R b KQkq e3 0 1", HazJugada(60, 62, rey)},       // castling, with e.p. square
        {"r3k2r/8/8/8/8/8/4P3/R3K2R w KQkq - 7 9", HazJugada(12, 28, peon)},       // double push sets e.p.
        {"r3k2r/8/8/8/8/8/8/R3K2R w KQkq - 30 40", HazJugada(0, 56, torre, torre)},  // rook takes rook
    };
    for (const auto& c : cases) {
        ASSERT_EQ(partida.SetPosition(c.fen), 1);
        search.Begin();
        CDiagrama& b = search.Board();
        const u64 key = b.Clave();
        const int enroques = b.enroques, en_pasant = b.en_pasant, clock = b.Reloj50();
        const std::string fen = Fen(b);
        search.Push(key);
        search.MakeMove(c.move);
        EXPECT_NE(b.Clave(), key);
        search.UnmakeMove();
        search.Pop();
        EXPECT_EQ(b.enroques, enroques) << c.fen;
        EXPECT_EQ(b.en_pasant, en_pasant) << c.fen;
        EXPECT_EQ(b.Reloj50(), clock) << c.fen;
        EXPECT_EQ(b.Clave(), key) << c.fen;
        EXPECT_EQ(Fen(b), fen) << c.fen;
    }
}

TEST_F(GameTest, RepetitionOnThePathAndInTheRecord) {
    partida.NewGame();
    record.keys[0] = 5;
    record.keys[1] = 7;
    record.keys[2] = 7;
    record.keys[3] = 9;  // the current position: not an earlier one
    record.count = 3;
    search.Begin();
    search.Board().FijaReloj50(50);  // every entry here since the last capture or pawn move
    EXPECT_EQ(search.RepetitionCount(9), 0);
    EXPECT_EQ(search.RepetitionCount(7), 1);  // twice in the game still counts 1
    EXPECT_EQ(search.RepetitionCount(5), 1);
    search.Push(42);
    search.Push(7);
    search.Push(42);
    EXPECT_EQ(search.RepetitionCount(42), 2);
    EXPECT_EQ(search.RepetitionCount(7), 1);
    // Only entries before the node count: one popped off the path is gone.
    search.Push(99);
    search.Pop();
    EXPECT_EQ(search.RepetitionCount(99), 0);

    // Nothing before the last capture or pawn move comes again: the clock
    // says how far back the path is looked at, and the game only when it
    // reaches past the root (three plies back from here).
    const struct {
        int clock;
        int at42, at7, at5;
    } bounded[] = {{0, 0, 0, 0}, {1, 1, 0, 0}, {2, 1, 1, 0}, {3, 2, 1, 0}, {4, 2, 1, 1}};
    for (const auto& b : bounded) {
        search.Board().FijaReloj50(b.clock);
        EXPECT_EQ(search.RepetitionCount(42), b.at42) << b.clock;
        EXPECT_EQ(search.RepetitionCount(7), b.at7) << b.clock;
        EXPECT_EQ(search.RepetitionCount(5), b.at5) << b.clock;
    }
}

// During a search the game record is looked up through a bit filter; it must
// answer exactly as the scan does.
TEST_F(GameTest, FilteredLookupAgreesWithTheScan) {
    partida.NewGame();
    Play({"e2e4", "e7e5", "g1f3", "d7d6", "d2d4", "c8g4", "d4e5", "g4f3", "d1f3", "d6e5", "f1c4",
          "g8f6", "f3b3", "d8e7", "b1c3", "c7c6", "c1g5", "b7b5", "c3b5", "c6b5", "c4b5", "b8d7",
          "e1c1", "a8d8", "d1d7", "d8d7", "h1d1", "e7e6", "b5d7", "f6d7", "b3b8", "d7b8", "d1d8"});
    std::vector<u64> probes(record.keys, record.keys + record.count + 1);
    for (u64 k = 1; k < 5000; k++) probes.push_back(k * 0x2545F4914F6CDD1Dull);
    search.Begin();
    search.Board().FijaReloj50(100);  // the record's lookups, whatever the clock
    std::vector<int> scanned;
    for (u64 k : probes) scanned.push_back(search.RepetitionCount(k));
    record.Index();
    for (size_t i = 0; i < probes.size(); i++) ASSERT_EQ(search.RepetitionCount(probes[i]), scanned[i]) << i;
    record.Unindex();
    EXPECT_EQ(scanned[0], 1);
    // The mated final position occurs nowhere earlier in the game.
    EXPECT_EQ(scanned[record.count], 0);
}

}  // namespace
