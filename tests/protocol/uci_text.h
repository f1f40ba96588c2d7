// Exact readers for the engine's answer lines, written by hand: the
// sanitizer build of the standard regex library is noisy.
#pragma once
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

// The answer to "uci", whole.
const std::string kUci =
    "id name Varnak 0.9.7 rev 180\n"
    "id author Quastelor\n"
    "option name Hash type spin default 32 min 4 max 8192\n"
    "option name Clear Hash type button\n"
    "option name Move Overhead type spin default 10 min 0 max 5000\n"
    "option name Threads type spin default 1 min 1 max 256\n"
    "option name Ponder type check default false\n"
    "option name MultiPV type spin default 1 min 1 max 256\n"
    "option name UCI_LimitStrength type check default false\n"
    "option name UCI_Elo type spin default 1500 min 1000 max 2000\n"
    "option name UCI_Chess960 type check default false\n"
    "option name UCI_ShowWDL type check default false\n"
    "option name SyzygyPath type string default <empty>\n"
    "option name SyzygyProbeDepth type spin default 1 min 1 max 100\n"
    "option name Syzygy50MoveRule type check default true\n"
    "option name SyzygyProbeLimit type spin default 7 min 0 max 7\n"
    "uciok\n";

// The lines of an engine's output, without their line ends.
inline std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string l; std::getline(in, l);) lines.push_back(l);
    return lines;
}

// A cursor over one line; every reader either consumes what it names or
// fails, and a line matches only when the cursor reaches its end.
class LineCursor {
public:
    explicit LineCursor(const std::string& line) : s_(line) {}

    bool Lit(const char* text) {
        size_t n = strlen(text);
        if (s_.compare(i_, n, text) != 0) return false;
        i_ += n;
        return true;
    }

    bool Number(long long* value, bool allowSign = false) {
        size_t j = i_;
        bool negative = allowSign && j < s_.size() && s_[j] == '-';
        if (negative) j++;
        size_t digits = j;
        long long v = 0;
        while (j < s_.size() && s_[j] >= '0' && s_[j] <= '9') v = v * 10 + (s_[j++] - '0');
        if (j == digits) return false;
        *value = negative ? -v : v;
        i_ = j;
        return true;
    }

    // Coordinate move text: e2e4, e7e8q.
    bool Move(std::string* move) {
        if (i_ + 4 > s_.size() || !IsSquare(i_) || !IsSquare(i_ + 2)) return false;
        size_t n = i_ + 4 < s_.size() && s_[i_ + 4] && strchr("nbrq", s_[i_ + 4]) ? 5 : 4;
        *move = s_.substr(i_, n);
        i_ += n;
        return true;
    }

    bool AtEnd() const { return i_ == s_.size(); }

private:
    bool IsSquare(size_t at) const { return s_[at] >= 'a' && s_[at] <= 'h' && s_[at + 1] >= '1' && s_[at + 1] <= '8'; }

    const std::string& s_;
    size_t i_ = 0;
};

// "bestmove e2e4", or "bestmove 0000" for a position without a move.
inline bool IsBestMove(const std::string& line) {
    LineCursor c(line);
    std::string move;
    return c.Lit("bestmove ") && (c.Lit("0000") || c.Move(&move)) && c.AtEnd();
}

// The text without its search reports ("info depth ..." lines), for tests
// that look at the answers and the "info string" lines around them.
inline std::string WithoutReports(const std::string& text) {
    std::string kept;
    for (const std::string& l : Lines(text))
        if (l.compare(0, 11, "info depth ") != 0) kept += l + "\n";
    return kept;
}

struct Report {
    int depth;
    std::string scoreKind;  // "cp" or "mate"
    long long score;
    std::string firstMove;
    long long nodes;
    long long nps;
    long long hashfull;
    long long tbhits;  // -1 when the line has none
    long long time;
};

// "info depth D seldepth S score cp|mate N nodes N nps N hashfull H [tbhits N] time T pv M1 M2 ...":
// single spaces, the variation last and no trailing space, T never 0, H a
// permille; "tbhits" only while endgame tables are loaded.
inline bool ParseReport(const std::string& line, Report* r) {
    LineCursor c(line);
    long long depth, seldepth;
    if (!c.Lit("info depth ") || !c.Number(&depth) || !c.Lit(" seldepth ") || !c.Number(&seldepth) ||
        !c.Lit(" score "))
        return false;
    if (c.Lit("cp "))
        r->scoreKind = "cp";
    else if (c.Lit("mate "))
        r->scoreKind = "mate";
    else
        return false;
    if (!c.Number(&r->score, true) || !c.Lit(" nodes ") || !c.Number(&r->nodes) || !c.Lit(" nps ") ||
        !c.Number(&r->nps) || !c.Lit(" hashfull ") || !c.Number(&r->hashfull))
        return false;
    r->tbhits = -1;
    if (c.Lit(" tbhits ") && !c.Number(&r->tbhits)) return false;
    if (!c.Lit(" time ") || !c.Number(&r->time) || !c.Lit(" pv ")) return false;
    r->firstMove.clear();
    for (;;) {
        std::string move;
        if (!c.Move(&move)) return false;
        if (r->firstMove.empty()) r->firstMove = move;
        if (c.AtEnd()) break;
        if (!c.Lit(" ")) return false;
    }
    r->depth = int(depth);
    return r->time > 0 && r->hashfull >= 0 && r->hashfull <= 1000;
}
