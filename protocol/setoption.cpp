// The UCI options: the lines "uci" announces them with, and "setoption".
#include <algorithm>
#include <climits>
#include <cstring>
#include <string>
#include <strings.h>

#include "protocol/Uci.h"
#include "protocol/number.h"
#include "protocol/output.h"
#include "protocol/words.h"
#include "search/Ajedrez.h"

namespace {

enum class OptionKind { kSpin, kCheck, kButton, kString };

// An option whose name is two words is matched by them as "setoption" reads
// them: the first into the name, the second where a value would go.
struct COption {
    const char* name;
    const char* first;
    const char* second;  // null for a one-word name
    OptionKind kind;
    int byDefault, min, max;
};

enum OptionId {
    kHash,
    kClearHash,
    kMoveOverhead,
    kThreads,
    kPonder,
    kMultiPV,
    kLimitStrength,
    kElo,
    kChess960,
    kShowWdl,
    kSyzygyPath,
    kSyzygyProbeDepth,
    kSyzygy50MoveRule,
    kSyzygyProbeLimit,
    kOptions
};

// In the order "uci" lists them.
const COption kOptionTable[kOptions] = {
    {"Hash", "Hash", nullptr, OptionKind::kSpin, kDefaultHashMegabytes, kMinHashMegabytes, kMaxHashMegabytes},
    {"Clear Hash", "Clear", "Hash", OptionKind::kButton, 0, 0, 0},
    {"Move Overhead", "Move", "Overhead", OptionKind::kSpin, kDefaultMoveOverhead, 0, kMaxMoveOverhead},
    {"Threads", "Threads", nullptr, OptionKind::kSpin, 1, 1, kMaxThreads},
    {"Ponder", "Ponder", nullptr, OptionKind::kCheck, 0, 0, 1},
    {"MultiPV", "MultiPV", nullptr, OptionKind::kSpin, 1, 1, kMaxMultiPV},
    {"UCI_LimitStrength", "UCI_LimitStrength", nullptr, OptionKind::kCheck, 0, 0, 1},
    {"UCI_Elo", "UCI_Elo", nullptr, OptionKind::kSpin, kDefaultElo, kMinElo, kMaxElo},
    {"UCI_Chess960", "UCI_Chess960", nullptr, OptionKind::kCheck, 0, 0, 1},
    {"UCI_ShowWDL", "UCI_ShowWDL", nullptr, OptionKind::kCheck, 0, 0, 1},
    {"SyzygyPath", "SyzygyPath", nullptr, OptionKind::kString, 0, 0, 0},
    {"SyzygyProbeDepth", "SyzygyProbeDepth", nullptr, OptionKind::kSpin, 1, 1, kMaxTbProbeDepth},
    {"Syzygy50MoveRule", "Syzygy50MoveRule", nullptr, OptionKind::kCheck, 1, 0, 1},
    {"SyzygyProbeLimit", "SyzygyProbeLimit", nullptr, OptionKind::kSpin, kTbMaxPieces, 0, kTbMaxPieces},
};

// What a string option shows as its default and takes for "no text".
const char* const kEmptyString = "<empty>";

// The next token into an option buffer, cut to fit. False at the end of the
// line: an option cut short does nothing.
bool NextOptionWord(CUci& uci, char (&buf)[kOptionSize]) {
    const char* word = uci.GetToken();
    if (!word) return false;
    strncpy(buf, word, kOptionSize - 1);
    buf[kOptionSize - 1] = 0;
    return true;
}

// The value of a spin option, clamped to its range; out of range, a line
// says so.
int SpinValue(const COption& o, const char* text) {
    const s64 v = ReadNumber64(text);
    if (v >= o.min && v <= o.max) return int(v);
    const int clamped = v < o.min ? o.min : o.max;
    Print("info string option %s: %s is out of range (%d to %d), %d is used\n", o.name, text, o.min, o.max, clamped);
    return clamped;
}

// true or false, in any letter case; anything else leaves the option as it
// was, and a line says so.
bool CheckValue(const COption& o, const char* text, bool* value) {
    if (!strcasecmp(text, "true")) {
        *value = true;
        return true;
    }
    if (!strcasecmp(text, "false")) {
        *value = false;
        return true;
    }
    Print("info string option %s: %s is neither true nor false, the option stays as it was\n", o.name, text);
    return false;
}

// The text of a string option: the rest of the line after the name, less
// a "value" word before it and the separators around it; "<empty>" is
// none. Folder names may hold spaces, so it is never split into words.
std::string StringValue(const char* rest) {
    while (IsSeparator(*rest)) rest++;
    if (FirstWordIs(rest, "value")) {
        rest += strlen("value");
        while (IsSeparator(*rest)) rest++;
    }
    std::string text(rest);
    while (!text.empty() && IsSeparator(text.back())) text.pop_back();
    return text == kEmptyString ? "" : text;
}

}  // namespace

void PrintOptionLines() {
    for (const COption& o : kOptionTable) {
        switch (o.kind) {
        case OptionKind::kSpin:
            Print("option name %s type spin default %d min %d max %d\n", o.name, o.byDefault, o.min, o.max);
            break;
        case OptionKind::kCheck:
            Print("option name %s type check default %s\n", o.name, o.byDefault ? "true" : "false");
            break;
        case OptionKind::kButton:
            Print("option name %s type button\n", o.name);
            break;
        case OptionKind::kString:
            Print("option name %s type string default %s\n", o.name, kEmptyString);
            break;
        }
    }
}

// Reads "name N value V" as single words: N into name, and V (or the word
// after N when it is not "value") into value. A two-word name has its second
// word where the value would be, as "Clear Hash" always had; one that also
// takes a value reads it after that ("name Move Overhead value 30"). A name
// that is no option's, and a value out of range, get an "info string" line.
void CUci::SetOption() {
    char name[kOptionSize];
    char value[kOptionSize];
    if (!NextOptionWord(*this, name) || strcmp(name, "name")) return;
    if (!NextOptionWord(*this, name)) return;
    // A string option (one word of name) takes the rest of the line, which
    // is then used up.
    for (int id = 0; id < kOptions; id++) {
        const COption& o = kOptionTable[id];
        if (o.kind != OptionKind::kString || strcasecmp(name, o.first)) continue;
        const std::string text = StringValue(tokenPos);
        tokenPos += strlen(tokenPos);
        SetTablePath(text);
        return;
    }
    if (!NextOptionWord(*this, value)) return;
    if (!strcmp(value, "value") && !NextOptionWord(*this, value)) return;

    int id = 0;
    for (; id < kOptions; id++) {
        const COption& o = kOptionTable[id];
        if (!strcasecmp(name, o.first) && (!o.second || !strcasecmp(value, o.second))) break;
    }
    if (id == kOptions) {
        Print("info string no option named %s\n", name);
        return;
    }
    const COption& o = kOptionTable[id];
    if (o.second && o.kind != OptionKind::kButton) {
        if (!NextOptionWord(*this, value)) return;
        if (!strcmp(value, "value") && !NextOptionWord(*this, value)) return;
    }

    bool check = false;
    switch (OptionId(id)) {
    case kHash: {
        int megabytes = SpinValue(o, value);
        if (bounds.hashMegabytesCap > 0 && megabytes > bounds.hashMegabytesCap) megabytes = bounds.hashMegabytesCap;
        partida_.ResizeHash(megabytes);
        break;
    }
    case kClearHash:
        partida_.ClearHash();
        break;
    case kMoveOverhead:
        partida_.options.moveOverhead = SpinValue(o, value);
        break;
    case kThreads:
        partida_.SetThreads(SpinValue(o, value));
        break;
    case kPonder:
        if (CheckValue(o, value, &check)) partida_.options.ponder = check;
        break;
    case kMultiPV:
        partida_.options.multiPV = SpinValue(o, value);
        break;
    case kLimitStrength:
        if (CheckValue(o, value, &check)) partida_.options.limitStrength = check;
        break;
    case kElo:
        partida_.options.uciElo = SpinValue(o, value);
        break;
    case kChess960:
        // Read by the next "position" or "ucinewgame".
        if (CheckValue(o, value, &check)) partida_.options.chess960 = check;
        break;
    case kShowWdl:
        if (CheckValue(o, value, &check)) listener_.ShowWdl(check);
        break;
    case kSyzygyProbeDepth:
        partida_.options.tbProbeDepth = SpinValue(o, value);
        break;
    case kSyzygy50MoveRule:
        if (CheckValue(o, value, &check)) partida_.options.tb50MoveRule = check;
        break;
    case kSyzygyProbeLimit:
        partida_.options.tbProbeLimit = SpinValue(o, value);
        break;
    case kSyzygyPath:
    case kOptions:
        break;
    }
}

// Each folder or file refused gets a line, and a set opened a line that
// says what it holds; a cleared path closes the set, and says so only when
// there was one.
void CUci::SetTablePath(const std::string& paths) {
    const bool wasOpen = partida_.tables.Files() > 0;
    const CTbOpenReport report = partida_.OpenTables(paths);
    tableProblemsTold_.clear();
    for (const std::string& problem : report.problems)
        Print("info string option SyzygyPath: %s\n", problem.c_str());
    if (!paths.empty())
        Print("info string %s\n", report.Summary().c_str());
    else if (wasOpen)
        Print("info string tablebases closed\n");
}

// A file can pass the checks of opening and still turn out no table of its
// ending when it is first read: the search goes on without it, and says so.
void CUci::TellTableProblems() {
    if (partida_.tables.Files() == 0) return;
    for (const std::string& problem : partida_.tables.Problems()) {
        if (std::find(tableProblemsTold_.begin(), tableProblemsTold_.end(), problem) != tableProblemsTold_.end())
            continue;
        Print("info string option SyzygyPath: %s\n", problem.c_str());
        tableProblemsTold_.push_back(problem);
    }
}
