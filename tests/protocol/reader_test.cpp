// The pieces of the front end that need no search: the shared line reader
// (fed from memory), the word splitter and number words.
#include <gtest/gtest.h>

#include <unistd.h>

#include <climits>
#include <cstdint>
#include <string>
#include <vector>

#include "protocol/Uci.h"
#include "protocol/input.h"
#include "protocol/number.h"
#include "search/Ajedrez.h"

namespace {

class Reader : public ::testing::Test {
protected:
    std::vector<std::string> AllLines(int cap = kInputLineSize) {
        std::vector<std::string> lines;
        std::vector<char> buf(cap);
        while (reader.ReadLine(buf.data(), cap)) lines.push_back(buf.data());
        return lines;
    }
    void Feed(const std::string& text) {
        block = text;
        reader.SetMemory(block.data(), block.size());
    }

    std::string block;
    CInputReader reader;
};

TEST_F(Reader, SplitsLinesAndCutsLongOnes) {
    std::string in = "a\nb\r\n\n" + std::string(40000, 'x') + "tail\nnext\nlast";
    Feed(in);
    std::vector<std::string> lines = AllLines();
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[0], "a");
    EXPECT_EQ(lines[1], "b\r");
    EXPECT_EQ(lines[2], "");
    EXPECT_EQ(lines[3], std::string(kInputLineSize - 1, 'x'));
    EXPECT_EQ(lines[4], "next");
    EXPECT_EQ(lines[5], "last");

    // A NUL byte parts words like a space: it neither ends the line nor
    // joins the words around it.
    const char withNuls[] = "go\0 depth 1\n\0\0\nposition startpos\0moves e2e4";
    Feed(std::string(withNuls, sizeof withNuls - 1));
    EXPECT_EQ(AllLines(), (std::vector<std::string>{"go  depth 1", "  ", "position startpos moves e2e4"}));

    // A caller's smaller buffer cuts the line there; the next line is intact.
    std::string small = "0123456789abc\nok\n";
    Feed(small);
    EXPECT_EQ(AllLines(8), (std::vector<std::string>{"0123456", "ok"}));
}

// During a search the loop reads only new input; what it defers comes back
// first afterwards, in order.
TEST_F(Reader, DeferredLinesComeBackFirst) {
    Feed("uci\nposition startpos\ngo depth 1\n");
    char buf[64];
    ASSERT_EQ(reader.NextDuringSearch(buf, sizeof buf, -1), CInputReader::Event::kLine);
    EXPECT_STREQ(buf, "uci");
    reader.Defer(buf);
    ASSERT_EQ(reader.NextDuringSearch(buf, sizeof buf, -1), CInputReader::Event::kLine);
    EXPECT_STREQ(buf, "position startpos");
    reader.Defer(buf);
    EXPECT_EQ(AllLines(), (std::vector<std::string>{"uci", "position startpos", "go depth 1"}));
    EXPECT_EQ(reader.NextDuringSearch(buf, sizeof buf, -1), CInputReader::Event::kEnd);
}

// The loop walks the waiting lines to find those the running search hears,
// and takes them out from wherever they stand; the rest keep their order,
// across the ring's wrap too.
TEST_F(Reader, WalkAndRemoveKeepTheOrder) {
    Feed("");
    // Moves the ring's start near its end, so that the lines below wrap.
    const std::string filler(1000, 'f');
    std::vector<char> buf(kInputLineSize);
    for (int i = 0; i < kQueueBytes / 1001 - 2; i++) {
        reader.Defer(filler.c_str());
        ASSERT_TRUE(reader.ReadLine(buf.data(), kInputLineSize));
    }
    const std::vector<std::string> kept = {"position startpos", std::string(3000, 'w'), "stop", "isready", "go depth 1"};
    for (const std::string& k : kept) reader.Defer(k.c_str());
    std::vector<std::string> walked;
    std::vector<int> starts;
    for (int at = 0, before = 0; reader.Kept(&at, buf.data(), kInputLineSize); before = at) {
        walked.push_back(buf.data());
        starts.push_back(before);
    }
    EXPECT_EQ(walked, kept);
    // A short buffer cuts the copy, never the walk.
    int at = 0;
    char small[5];
    ASSERT_TRUE(reader.Kept(&at, small, sizeof small));
    EXPECT_STREQ(small, "posi");
    EXPECT_EQ(at, starts[1]);

    reader.Remove(starts[2]);  // "stop", from the middle
    at = starts[2];
    ASSERT_TRUE(reader.Kept(&at, buf.data(), kInputLineSize));
    EXPECT_STREQ(buf.data(), "isready");
    reader.Remove(0);  // the oldest, then the long line that has become it
    reader.Remove(0);
    EXPECT_EQ(AllLines(), (std::vector<std::string>{"isready", "go depth 1"}));
    EXPECT_FALSE(reader.HasDeferred());
}

// Waiting for input, the reader also wakes when the pipe it is given becomes
// readable: the search's answer has been given.
TEST_F(Reader, WakesForThePipe) {
    int in[2], wake[2];
    ASSERT_EQ(pipe(in), 0);
    ASSERT_EQ(pipe(wake), 0);
    const int saved = dup(0);
    dup2(in[0], 0);
    CInputReader fromFd;
    char buf[64];
    ASSERT_EQ(write(in[1], "half", 4), 4);
    ASSERT_EQ(write(wake[1], "x", 1), 1);
    EXPECT_EQ(fromFd.NextDuringSearch(buf, sizeof buf, wake[0]), CInputReader::Event::kWoken);
    ASSERT_EQ(write(in[1], " line\n", 6), 6);
    EXPECT_EQ(fromFd.NextDuringSearch(buf, sizeof buf, wake[0]), CInputReader::Event::kLine);
    EXPECT_STREQ(buf, "half line");
    close(in[1]);
    char drained;
    ASSERT_EQ(read(wake[0], &drained, 1), 1);
    EXPECT_EQ(fromFd.NextDuringSearch(buf, sizeof buf, wake[0]), CInputReader::Event::kEnd);
    dup2(saved, 0);
    for (int fd : {saved, in[0], wake[0], wake[1]}) close(fd);
}

// A full queue reads no more: the input keeps what follows, and nothing is
// lost. The loop still wakes for the search's answer meanwhile.
TEST_F(Reader, FullQueueStopsTheReading) {
    auto numbered = [](int i) { return "line " + std::to_string(i) + " " + std::string(900, 'p'); };
    Feed("next\nlast\n");
    int kept = 0;
    for (; reader.HasRoom(); kept++) reader.Defer(numbered(kept).c_str());
    EXPECT_GT(kept, kQueueBytes / 1000 - kInputLineSize / 900);
    int wake[2];
    ASSERT_EQ(pipe(wake), 0);
    ASSERT_EQ(write(wake[1], "x", 1), 1);
    char buf[64];
    EXPECT_EQ(reader.NextDuringSearch(buf, sizeof buf, wake[0]), CInputReader::Event::kWoken);
    close(wake[0]);
    close(wake[1]);
    std::vector<std::string> lines = AllLines();
    ASSERT_EQ(int(lines.size()), kept + 2);
    for (int i = 0; i < kept; i++) ASSERT_EQ(lines[size_t(i)], numbered(i)) << i;
    EXPECT_EQ(lines[size_t(kept)], "next");
    EXPECT_EQ(lines[size_t(kept) + 1], "last");
}

std::vector<std::string> Tokens(const std::string& text) {
    static CPartida partida;
    static CUci uci(partida);
    strncpy(uci.line, text.c_str(), kLineSize - 1);
    uci.line[kLineSize - 1] = 0;
    uci.restart = 1;
    std::vector<std::string> words;
    while (const char* w = uci.GetToken()) words.push_back(w);
    // Used up, the line keeps answering null.
    EXPECT_EQ(uci.GetToken(), nullptr);
    return words;
}

TEST(GetToken, EverySeparatorAfterTheFirstIsAnEmptyToken) {
    using V = std::vector<std::string>;
    EXPECT_EQ(Tokens("a  b\t"), (V{"a", "", "b"}));
    EXPECT_EQ(Tokens(" x"), (V{"", "x"}));
    EXPECT_EQ(Tokens("\r\n"), (V{"", ""}));
    EXPECT_EQ(Tokens(""), V{});
    EXPECT_EQ(Tokens(std::string(1500, 'y') + " z"), (V{std::string(kTokenSize - 1, 'y'), "z"}));
}

TEST(Numbers, DecimalWordsClampedToTheirRange) {
    EXPECT_EQ(ReadNumber("123"), 123);
    EXPECT_EQ(ReadNumber("-7"), -7);
    EXPECT_EQ(ReadNumber("+5"), 5);
    EXPECT_EQ(ReadNumber("\v 42"), 42);
    EXPECT_EQ(ReadNumber("12abc"), 12);
    EXPECT_EQ(ReadNumber("abc"), 0);
    EXPECT_EQ(ReadNumber("-"), 0);
    EXPECT_EQ(ReadNumber(""), 0);
    EXPECT_EQ(ReadNumber("2147483647"), INT_MAX);
    EXPECT_EQ(ReadNumber("2147483648"), INT_MAX);
    EXPECT_EQ(ReadNumber("-2147483648"), INT_MIN);
    EXPECT_EQ(ReadNumber("-99999999999999999999999"), INT_MIN);
    EXPECT_EQ(ReadNumber64("5000000000"), 5000000000LL);
    EXPECT_EQ(ReadNumber64("99999999999999999999999"), INT64_MAX);
}

}  // namespace
