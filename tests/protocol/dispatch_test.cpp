// The command loop through the real binary: input lines in, exact output
// out, and a clean exit with status 0 and nothing on standard error (so the
// sanitizer build fails here on any report).
#include <gtest/gtest.h>

#include <string>

#include "child_process.h"
#include "uci_text.h"

namespace {

// Feeds whole input texts to the engine process and compares all it prints, byte for byte, with
// what the table expects. Each test builds a table of these cases and hands them one by one to
// ExpectRun, which starts a new process for each, so no option or position carries over from one
// case to the next. A word the loop does not know is echoed as "info string token <word>", and
// "isready" gives "readyok"; words placed behind a command therefore show how much of the line it
// consumed.
struct Case {
    const char* name;
    std::string input;
    std::string output;
};

// The checks are EXPECT, not ASSERT, so one failing case still shows its exit, output and error
// text together and the rest of the table runs; the name tells the cases apart.
void ExpectRun(const Case& c) {
    EngineRun run = RunEngine(c.input);
    EXPECT_TRUE(ExitedCleanly(run)) << c.name;
    EXPECT_EQ(run.out, c.output) << c.name;
    EXPECT_EQ(run.err, "") << c.name;
}

TEST(Dispatch, CommandWordsAndTheirAnswers) {
    // The case with NUL bytes gives its length, 22, because a string built from the bare literal
    // would end at the first NUL: "isready", NUL, "uci" and the line end make 12 bytes, "isready",
    // two NULs and the line end the other 10.
    const Case cases[] = {
        {"uci", "uci\n", kUci},
        {"isready first and again", "isready\nisready\n", "readyok\nreadyok\n"},
        {"isready after ucinewgame", "ucinewgame\nisready\n", "readyok\n"},
        {"uci then isready on one line", "uci isready\n", kUci + "readyok\n"},
        {"letter case matters", "Uci\n", "info string token <Uci>\n"},
        {"unknown word, rest of line still read", "xyzzy uci\n", "info string token <xyzzy>\n" + kUci},
        {"every unknown word answered", "a b\n", "info string token <a>\ninfo string token <b>\n"},
        {"leading separators are empty tokens", "  uci\n", kUci},
        {"tabs and CR are separators", "\tisready\r\n", "readyok\n"},
        {"empty and blank lines", "\n   \n\t\n", ""},
        {"stop and ponderhit without a search", "stop\nponderhit\nstop ponderhit isready\n", "readyok\n"},
        {"end of input", "", ""},
        {"last line without its line end", "isready", "readyok\n"},
        {"debug on drops the rest of the line", "debug on isready\nisready\n",
         "info string debug mode on\nreadyok\n"},
        {"debug off", "debug off\n", "info string debug mode off\n"},
        {"debug with another word", "debug maybe isready\n", ""},
        {"debug alone", "debug\nisready\n", "readyok\n"},
        {"quit ends at once", "isready quit isready\nuci\n", "readyok\n"},
        {"quit alone", "quit\n", ""},
        // Never a line's end, nor part of a word.
        {"a NUL parts words", std::string("isready\0uci\nisready\0\0\n", 22), "readyok\n" + kUci + "readyok\n"},
    };
    for (const Case& c : cases) ExpectRun(c);
}

// What SetOption consumes shows in what the loop dispatches after it.
TEST(Dispatch, SetOptionReadsAtMostFourWords) {
    // The trailing "isready" is answered only if it was left unread. With "Hash 16" the number
    // stands where "value" would, and three words are taken instead of four. "Clear Hash" has no
    // value, so "value" and "x" come back as unknown words. An unknown option still uses up its
    // value.
    const Case cases[] = {
        {"hash", "setoption name Hash value 16 isready\n", "readyok\n"},
        {"hash lower case", "setoption name hash value 16 isready\n", "readyok\n"},
        {"value word missing", "setoption name Hash 16 isready\n", "readyok\n"},
        {"clear hash", "setoption name Clear Hash isready\n", "readyok\n"},
        {"clear hash takes three words", "setoption name Clear Hash value x\n",
         "info string token <value>\ninfo string token <x>\n"},
        {"check option", "setoption name Ponder value true isready\n", "readyok\n"},
        {"check option, neither true nor false", "setoption name Ponder value yes isready\n",
         "info string option Ponder: yes is neither true nor false, the option stays as it was\nreadyok\n"},
        {"unknown option", "setoption name Contempt value 20 isready\n",
         "info string no option named Contempt\nreadyok\n"},
        {"not name: one word consumed", "setoption foo isready\n", "readyok\n"},
        {"empty first word", "setoption  name\n", "info string token <name>\n"},
        {"cut short", "setoption\nsetoption name\nsetoption name Hash\nsetoption name Hash value\nisready\n",
         "readyok\n"},
        {"negative size, clamped", "setoption name Hash value -5\nisready\n",
         "info string option Hash: -5 is out of range (4 to 8192), 4 is used\nreadyok\n"},
        // The name word is cut to the option buffer.
        {"long option words", "setoption name " + std::string(300, 'h') + " value " + std::string(300, '1') +
                                  " isready\n",
         "info string no option named " + std::string(127, 'h') + "\nreadyok\n"},
    };
    for (const Case& c : cases) ExpectRun(c);
}

TEST(Dispatch, LongWordsAndLinesAreCut) {
    const std::string kept(1023, 'x');
    // The spaces set where the cut falls: 32764 and the three letters of "uci" make exactly 32767
    // bytes, one space more leaves "uc", and 40000 fill the buffer before the word is reached. The
    // "isready" on the next line shows that reading resumes after the line end.
    const Case cases[] = {
        {"word of 1023 kept whole", kept + " isready\n", "info string token <" + kept + ">\nreadyok\n"},
        {"longer word cut, remainder skipped", kept + "yyyy isready\n",
         "info string token <" + kept + ">\nreadyok\n"},
        // The line buffer keeps 32767 bytes; what follows up to the line end is dropped.
        {"line that just fits", std::string(32764, ' ') + "uci\nisready\n", kUci + "readyok\n"},
        {"line cut inside its last word", std::string(32765, ' ') + "uci\nisready\n",
         "info string token <uc>\nreadyok\n"},
        {"rest of a long line dropped", std::string(40000, ' ') + "uci\nisready\n", "readyok\n"},
    };
    for (const Case& c : cases) ExpectRun(c);
}

}  // namespace
