// Seeded random command streams, written to the engine in random chunks with
// random pauses, so that lines reach the command loop at every point of its
// searches: "go" of every kind, "stop", "ponderhit", "isready", "position",
// "setoption", "ucinewgame". Each stream must be answered in full while its
// input is still open (a search that only the end of input would end counts
// as a hang), with one "bestmove" for each "go", legal in the position of
// that "go" and among its searchmoves, and one "readyok" for each "isready"
// where its promise puts it; then the engine must end cleanly at the end of
// input, with nothing on standard error (the sanitizer builds report there).
//
// VARNAK_STREAMS sets how many streams (half of them at Threads 1, half at
// Threads 4), VARNAK_STREAM_SEED the first seed and VARNAK_STREAM_JOBS how
// many engines run at once; scripts/interleavings.sh runs thousands. A stream
// that fails is printed with its seed: VARNAK_STREAMS=1 and that seed run it
// alone.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "child_process.h"
#include "movegen/jugadas.h"
#include "uci_text.h"

namespace {

// A stream whose answers take longer than this has hung: its searches are
// short, or ended by its own "stop" (sanitizer builds included).
const int kHangMs = 30000;

int EnvNumber(const char* name, int otherwise) {
    const char* text = getenv(name);
    const int n = text ? atoi(text) : 0;
    return n > 0 ? n : otherwise;
}

const char* const kFens[] = {
    "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1",
    "r1bqkbnr/pppp1ppp/2n5/4p3/4P3/5N2/PPPP1PPP/RNBQKB1R w KQkq - 2 3",
    "rnbqkbnr/ppp1p1pp/8/3pPp2/8/8/PPPP1PPP/RNBQKBNR w KQkq f6 0 3",
    "8/8/8/4k3/8/8/8/4K3 w - - 0 1",          // searched out at once
    "8/8/8/4k3/8/8/8/3QK3 w - - 0 1",         // a mate to find, deep
    "7k/5QQ1/8/8/8/8/8/K7 b - - 0 1",         // mated: no move
    "7k/5Q2/6K1/8/8/8/8/8 b - - 0 1",         // stalemate: no move
    "6k1/5ppp/8/8/8/8/5PPP/3R2K1 w - - 0 1",  // mate in one
    "r5k1/5ppp/8/8/8/8/4RPPP/4R1K1 w - - 0 1",  // mate in two
    "8/4P1k1/8/8/8/8/6K1/8 w - - 0 1",        // a promotion
    "4k3/8/8/8/8/8/4p3/4K3 w - - 0 1",        // black's promotion ahead
};

std::vector<std::string> LegalMoves(const CDiagrama& position) {
    CDiagrama board = position;
    CListaJugadas lista;
    GeneraJugadas(board, lista);
    std::vector<std::string> moves;
    for (int i = 0; i < lista.n; i++) {
        const CJugada j(lista.jugadas[i]);
        if (j.desglose.captura == rey || !board.EsLegal(int(j.jugada))) continue;
        char text[kLargoTextoJugada];
        moves.push_back(TextoJugada(j, text));
    }
    return moves;
}

bool IsLegal(const CDiagrama& position, const std::string& word) {
    CDiagrama board = position;
    const u32 move = BuscaJugada(board, word.c_str());
    return move && board.EsLegal(int(move));
}

struct GoRecord {
    CDiagrama board;                      // the game position at the "go"
    std::vector<std::string> searchMoves;  // the legal moves its list named
};

// How many answers may have come before the "readyok" of an "isready".
struct ReadyRecord {
    int least, most;
};

struct Stream {
    unsigned seed = 0;
    int threads = 1;
    std::string text;
    std::vector<std::pair<size_t, int>> chunks;  // bytes, then the pause in ms
    std::vector<GoRecord> gos;
    std::vector<ReadyRecord> readies;
    int ucis = 0;
    // What must come while the input is still open: every answer, but for a
    // last search left for the end of input to end.
    int answersBeforeEnd = 0;
    int readiesBeforeEnd = 0;
};

class StreamMaker {
public:
    StreamMaker(unsigned seed, int threads) : rng_(seed) {
        stream_.seed = seed;
        stream_.threads = threads;
        board_.PosicionInicial();
    }

    Stream Make() {
        Line("setoption name Threads value " + std::to_string(stream_.threads));
        const int actions = Pick(3, 20);
        for (int i = 0; i < actions; i++) Action();
        // The last search is left open now and then: the end of input ends it.
        const bool leftOpen = last_.any && !last_.closed && Chance(30);
        if (last_.any && !last_.closed && !leftOpen) Close();
        stream_.answersBeforeEnd = int(stream_.gos.size()) - (leftOpen ? 1 : 0);
        for (const ReadyRecord& r : stream_.readies) stream_.readiesBeforeEnd += r.least <= stream_.answersBeforeEnd;
        Chunks();
        return stream_;
    }

private:
    int Pick(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
    bool Chance(int percent) { return Pick(1, 100) <= percent; }
    template <class T>
    const T& OneOf(const std::vector<T>& v) { return v[size_t(Pick(0, int(v.size()) - 1))]; }

    void Action() {
        const int roll = Pick(1, 100);
        if (roll <= 18)
            Position();
        else if (roll <= 42)
            Go();
        else if (roll <= 54)
            Stop();
        else if (roll <= 60)
            PonderHit();
        else if (roll <= 76)
            IsReady();
        else if (roll <= 88)
            SetOption();
        else if (roll <= 94)
            NewGame();
        else if (roll <= 96)
            Uci();
        else
            Other("xyzzy");
    }

    // A line that waits for a running search to be over.
    void Other(const std::string& text) {
        Line(text);
        last_.waitingLineSince = true;
    }

    void Position() {
        std::string text = "position ";
        if (Chance(40)) {
            text += "startpos";
            board_.PosicionInicial();
        } else {
            const char* fen = kFens[Pick(0, int(sizeof kFens / sizeof kFens[0]) - 1)];
            text += std::string("fen ") + fen;
            board_.LeeFen(fen);
        }
        if (Chance(50)) {
            text += " moves";
            for (int n = Pick(1, 6); n > 0; n--) {
                const std::vector<std::string> moves = LegalMoves(board_);
                if (moves.empty()) break;
                const std::string& move = OneOf(moves);
                text += " " + move;
                MueveTexto(board_, move.c_str());
            }
        }
        Other(text);
    }

    void NewGame() {
        board_.PosicionInicial();
        Other("ucinewgame");
    }

    void Uci() {
        stream_.ucis++;
        Other("uci");
    }

    void SetOption() {
        std::string text = "setoption name ";
        switch (Pick(0, 7)) {
        case 0: text += "Threads value " + std::to_string(Pick(1, 4)); break;
        case 1: text += "Hash value " + std::to_string(4 << Pick(0, 3)); break;
        case 2: text += "MultiPV value " + std::to_string(Pick(1, 3)); break;
        case 3: text += std::string("Ponder value ") + (Chance(50) ? "true" : "false"); break;
        case 4: text += "Clear Hash"; break;
        case 5: text += "Move Overhead value " + std::to_string(Pick(0, 50)); break;
        case 6: text += std::string("UCI_LimitStrength value ") + (Chance(30) ? "true" : "false"); break;
        default: text += "UCI_Elo value " + std::to_string(Pick(1000, 2000)); break;
        }
        Other(text);
    }

    void IsReady() {
        const int g = int(stream_.gos.size());
        ReadyRecord r{g, g};
        // Only lines a search hears at once since the last "go": this
        // "isready" is heard while that search runs, or after it.
        if (last_.any && !last_.waitingLineSince && !last_.stopSince) {
            r.least = g - 1;
            // A search that only "stop" or "ponderhit" ends, with neither sent
            // since: the "readyok" comes before its answer.
            if (last_.waitsForWord && !last_.hitSince) r.most = g - 1;
        }
        stream_.readies.push_back(r);
        Line("isready");
    }

    void Stop() {
        Line("stop");
        last_.stopSince = true;
        last_.closed = true;
    }

    void PonderHit() {
        Line("ponderhit");
        last_.hitSince = true;
        if (last_.ponder) {
            last_.ponder = false;
            last_.closed = last_.selfLimited;
        }
    }

    // Sends what the last search still needs to end: "stop", or for one that
    // ponders, "ponderhit" (and "stop" when it has no limit of its own).
    void Close() {
        if (last_.ponder && Chance(50)) {
            PonderHit();
            if (!last_.closed && Chance(40)) IsReady();
        }
        if (!last_.closed) Stop();
    }

    void Go() {
        if (last_.any && !last_.closed) Close();
        GoRecord record{board_, {}};
        std::string text = "go";
        bool selfLimited = false, infinite = false;
        const bool ponder = Chance(15);
        if (ponder) text += " ponder";
        const std::vector<std::string> legal = LegalMoves(board_);
        std::string searchMoves;
        if (Chance(20)) {
            searchMoves = " searchmoves";
            for (int n = Pick(1, 3); n > 0 && !legal.empty(); n--) {
                const std::string& move = OneOf(legal);
                searchMoves += " " + move;
                record.searchMoves.push_back(move);
            }
            if (Chance(20)) searchMoves += " a1a1";
        }
        const bool movesFirst = Chance(50);
        if (movesFirst) text += searchMoves;
        const bool white = board_.ColorJuegan == blanco;
        switch (Pick(0, 6)) {
        case 0:
            text += " depth " + std::to_string(Pick(1, 5));
            selfLimited = true;
            break;
        case 1:
            text += " nodes " + std::to_string(Pick(1, 30000));
            selfLimited = true;
            break;
        case 2:
            text += " movetime " + std::to_string(Pick(1, 60));
            selfLimited = true;
            break;
        case 3: {
            const bool wtime = Chance(85), btime = Chance(85);
            if (wtime) text += " wtime " + std::to_string(Pick(10, 1000));
            if (btime) text += " btime " + std::to_string(Pick(10, 1000));
            if (Chance(40)) text += " winc " + std::to_string(Pick(0, 30)) + " binc " + std::to_string(Pick(0, 30));
            if (Chance(20)) text += " movestogo " + std::to_string(5 * Pick(1, 4));
            selfLimited = white ? wtime : btime;
            break;
        }
        case 4:
            text += " infinite";
            infinite = true;
            if (Chance(20)) {
                text += " movetime " + std::to_string(Pick(1, 60));
                selfLimited = true;
            }
            break;
        case 5:
            text += " mate " + std::to_string(Pick(1, 3));
            if (Chance(30)) {
                text += " depth " + std::to_string(Pick(1, 5));
                selfLimited = true;
            }
            break;
        default:
            break;  // no limit at all
        }
        if (!movesFirst) text += searchMoves;
        stream_.gos.push_back(record);
        last_ = LastGo();
        last_.any = true;
        last_.selfLimited = selfLimited;
        last_.ponder = ponder;
        last_.waitsForWord = ponder || (infinite && !selfLimited);
        last_.closed = selfLimited && !ponder;
        Line(text);
    }

    void Line(std::string text) {
        // Now and then a NUL byte for a space, or a CR before the line end:
        // both part words like a space.
        if (Chance(3)) {
            const size_t space = text.find(' ');
            if (space != std::string::npos) text[space] = '\0';
        }
        stream_.text += text + (Chance(5) ? "\r\n" : "\n");
    }

    void Chunks() {
        for (size_t at = 0; at < stream_.text.size();) {
            const int roll = Pick(1, 100);
            size_t n = size_t(roll <= 40 ? Pick(1, 8) : roll <= 80 ? Pick(9, 80) : Pick(81, 400));
            if (n > stream_.text.size() - at) n = stream_.text.size() - at;
            const int pause = Chance(55) ? 0 : Chance(67) ? Pick(1, 4) : Pick(5, 40);
            stream_.chunks.push_back({n, pause});
            at += n;
        }
    }

    // The last "go" and what has been sent since.
    struct LastGo {
        bool any = false;
        bool selfLimited = false;   // a limit of depth, nodes or time
        bool ponder = false;        // pondering, no "ponderhit" yet
        bool waitsForWord = false;  // answers only after "stop" or "ponderhit"
        bool closed = false;        // will end without more words
        bool waitingLineSince = false;
        bool stopSince = false;
        bool hitSince = false;
    } last_;

    std::mt19937 rng_;
    CDiagrama board_;
    Stream stream_;
};

struct Outcome {
    bool hang = false;
    std::string fault;  // empty: none
};

// The stream's text with its NUL bytes shown.
std::string Printable(const std::string& text) {
    std::string shown;
    for (char c : text) shown += c ? std::string(1, c) : std::string("\\0");
    return shown;
}

std::string CheckAnswer(const GoRecord& go, const std::string& line) {
    std::istringstream in(line);
    std::string word, move, ponderWord, ponder, rest;
    in >> word >> move;
    if (in >> ponderWord && (ponderWord != "ponder" || !(in >> ponder) || in >> rest)) return "a malformed answer";
    if (move == "0000") return LegalMoves(go.board).empty() ? "" : "the null move with moves to play";
    if (!IsLegal(go.board, move)) return "an illegal move";
    if (!go.searchMoves.empty()) {
        bool listed = false;
        for (const std::string& m : go.searchMoves) listed = listed || m == move;
        if (!listed) return "a move outside its searchmoves";
    }
    if (!ponder.empty()) {
        CDiagrama after = go.board;
        MueveTexto(after, move.c_str());
        if (!IsLegal(after, ponder)) return "an illegal reply to ponder on";
    }
    return "";
}

std::string CheckOutput(const Stream& s, const std::string& out) {
    size_t answers = 0, readies = 0;
    int ucis = 0;
    for (const std::string& l : Lines(out)) {
        if (l.compare(0, 5, "info ") == 0 || l.compare(0, 3, "id ") == 0 || l.compare(0, 7, "option ") == 0) continue;
        if (l.compare(0, 9, "bestmove ") == 0) {
            if (answers == s.gos.size()) return "an answer more than there were go commands: " + l;
            const std::string fault = CheckAnswer(s.gos[answers], l);
            if (!fault.empty()) return "answer " + std::to_string(answers + 1) + " is " + fault + ": " + l;
            answers++;
        } else if (l == "readyok") {
            if (readies == s.readies.size()) return "a readyok more than there were isready commands";
            const ReadyRecord& r = s.readies[readies];
            if (int(answers) < r.least || int(answers) > r.most)
                return "readyok " + std::to_string(readies + 1) + " after " + std::to_string(answers) +
                       " answers, not " + std::to_string(r.least) + " to " + std::to_string(r.most);
            readies++;
        } else if (l == "uciok") {
            ucis++;
        } else {
            return "an unexpected line: " + l;
        }
    }
    if (answers != s.gos.size())
        return std::to_string(answers) + " answers to " + std::to_string(s.gos.size()) + " go commands";
    if (readies != s.readies.size())
        return std::to_string(readies) + " readyok to " + std::to_string(s.readies.size()) + " isready";
    if (ucis != s.ucis) return std::to_string(ucis) + " uciok to " + std::to_string(s.ucis) + " uci";
    return "";
}

Outcome RunStream(const Stream& s, std::string* out) {
    Outcome o;
    ChildProcess engine({EnginePath()});
    size_t at = 0;
    for (const auto& chunk : s.chunks) {
        if (!engine.Send(s.text.substr(at, chunk.first))) {
            o.fault = "the engine stopped reading its input";
            *out = engine.Out();
            return o;
        }
        at += chunk.first;
        engine.Collect(chunk.second);
    }
    int answers = 0, readies = 0;
    auto enough = [&] { return answers >= s.answersBeforeEnd && readies >= s.readiesBeforeEnd; };
    if (!enough()) {
        const bool came = engine.WaitForLine(
            [&](const std::string& l) {
                answers += l.compare(0, 9, "bestmove ") == 0;
                readies += l == "readyok";
                return enough();
            },
            kHangMs);
        if (!came) {
            o.hang = true;
            o.fault = "with the input open, " + std::to_string(answers) + " of " + std::to_string(s.answersBeforeEnd) +
                      " answers and " + std::to_string(readies) + " of " + std::to_string(s.readiesBeforeEnd) +
                      " readyok came";
            *out = engine.Out();
            return o;
        }
    }
    engine.CloseInput();
    int status = 0;
    if (!engine.WaitExit(kHangMs, &status)) {
        o.hang = true;
        o.fault = "still running after the end of input";
    } else if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        o.fault = "ended with wait status " + std::to_string(status);
    } else if (!engine.Err().empty()) {
        o.fault = "wrote on standard error:\n" + engine.Err().substr(0, 4000);
    } else {
        o.fault = CheckOutput(s, engine.Out());
    }
    *out = engine.Out();
    return o;
}

Stream MakeStream(unsigned seed) { return StreamMaker(seed, seed % 2 ? 4 : 1).Make(); }

TEST(Stress, RandomInterleavings) {
    const int streams = EnvNumber("VARNAK_STREAMS", 400);
    const unsigned first = unsigned(EnvNumber("VARNAK_STREAM_SEED", 1));
    const int jobs = EnvNumber("VARNAK_STREAM_JOBS", 3);
    const int kShownFailures = 5;
    std::atomic<int> next{0};
    std::mutex lock;
    int hangs = 0, faults = 0, atOne = 0, atFour = 0, gos = 0;
    std::vector<std::string> shown;
    const auto start = std::chrono::steady_clock::now();
    auto work = [&] {
        for (int i; (i = next++) < streams;) {
            const Stream s = MakeStream(first + unsigned(i));
            std::string out;
            const Outcome o = RunStream(s, &out);
            std::lock_guard<std::mutex> guard(lock);
            (s.threads == 1 ? atOne : atFour)++;
            gos += int(s.gos.size());
            if (o.fault.empty()) continue;
            (o.hang ? hangs : faults)++;
            if (int(shown.size()) < kShownFailures)
                shown.push_back("stream " + std::to_string(s.seed) + " (Threads " + std::to_string(s.threads) +
                                "): " + o.fault + "\n--- sent:\n" + Printable(s.text) + "--- answered:\n" + out);
        }
    };
    // The first board of a process fills the attack tables, without a lock:
    // it is made here, before the workers make theirs.
    const CDiagrama tablesFilled;
    (void)tablesFilled;
    std::vector<std::thread> workers;
    for (int j = 0; j < jobs; j++) workers.emplace_back(work);
    for (std::thread& w : workers) w.join();
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    printf("interleavings: %d streams from seed %u (%d at Threads 1, %d at Threads 4, %d go commands), "
           "%d hangs, %d faults, %.1f s\n",
           streams, first, atOne, atFour, gos, hangs, faults, seconds);
    for (const std::string& f : shown) ADD_FAILURE() << f;
    EXPECT_EQ(hangs, 0);
    EXPECT_EQ(faults, 0);
}

}  // namespace
