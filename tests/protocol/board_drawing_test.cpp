// The text diagram of a board, on a stream and appended to the log file.
#include <gtest/gtest.h>

#include <unistd.h>

#include <string>

#include "protocol/board_drawing.h"
#include "protocol/output.h"
#include "tests/protocol/board_drawing_text.h"
#include "tests/protocol/log_folder.h"

namespace {

// White pieces stand between angle brackets and black ones between dashes; an empty dark square
// shows a dot. The blank line at each end belongs to the diagram, so drawings written one after
// another compare as plain concatenation.
const char* const kInicial =
    "\n"
    "       +---+---+---+---+---+---+---+---+\n"
    "    8  |-T-|-C-|-A-|-D-|-R-|-A-|-C-|-T-|\n"
    "       +---+---+---+---+---+---+---+---+\n"
    "    7  |-P-|-P-|-P-|-P-|-P-|-P-|-P-|-P-|\n"
    "       +---+---+---+---+---+---+---+---+\n"
    "    6  |   | . |   | . |   | . |   | . |\n"
    "       +---+---+---+---+---+---+---+---+\n"
    "    5  | . |   | . |   | . |   | . |   |\n"
    "       +---+---+---+---+---+---+---+---+\n"
    "    4  |   | . |   | . |   | . |   | . |\n"
    "       +---+---+---+---+---+---+---+---+\n"
    "    3  | . |   | . |   | . |   | . |   |\n"
    "       +---+---+---+---+---+---+---+---+\n"
    "    2  |<P>|<P>|<P>|<P>|<P>|<P>|<P>|<P>|\n"
    "       +---+---+---+---+---+---+---+---+\n"
    "    1  |<T>|<C>|<A>|<D>|<R>|<A>|<C>|<T>|\n"
    "       +---+---+---+---+---+---+---+---+\n"
    "         a   b   c   d   e   f   g   h\n"
    "\n";

TEST(DrawBoard, StartPosition) {
    // A newly constructed CDiagrama already holds the start position, so no FEN is read.
    CDiagrama d;
    EXPECT_EQ(DrawnBoard(d), kInicial);
}

TEST(DrawBoard, DarkSquaresHoldADot) {
    CDiagrama d;
    ASSERT_EQ(d.LeeFen("7k/8/8/8/8/8/8/K7 w - -"), 1);
    const std::string s = DrawnBoard(d);
    // With files counted from a = 1, a square is dark when file plus rank is even: c1 gives 3 + 1
    // = 4 and gets a dot, b1 gives 3 and stays blank. The kings on a1 and h8 hide the dots of
    // their dark squares.
    EXPECT_NE(s.find("    1  |<R>|   | . |   | . |   | . |   |\n"), std::string::npos);
    EXPECT_NE(s.find("    2  |   | . |   | . |   | . |   | . |\n"), std::string::npos);
    EXPECT_NE(s.find("    8  |   | . |   | . |   | . |   |-R-|\n"), std::string::npos);
}

using DrawBoardToTheLog = CarpetaDeLog;

TEST_F(DrawBoardToTheLog, AppendsToTheLogFileWhenItCanBeOpened) {
    CDiagrama d;
    BloqueaElLog();
    DrawBoardToLog(d);  // the log file cannot be opened: nothing happens, nothing fails
    DesbloqueaElLog();
    DrawBoardToLog(d);
    // The second drawing tells appending from overwriting. The exact comparison below also shows
    // that the blocked call left no text to appear later.
    DrawBoardToLog(d);
    EXPECT_EQ(LeeLog(), std::string(kInicial) + kInicial);
}

}  // namespace
