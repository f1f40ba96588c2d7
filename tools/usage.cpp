/*
 * Writes two fixed texts, the command summary and the build description, to whichever stream the
 * caller passes. Neither function opens, closes or flushes that stream, keeps state or reports a
 * failed write, so they can be called in any order. The limits and defaults in the summary are
 * typed in by hand, not taken from the tools' constants: raising kMaxDepth in tools/perft.cpp from
 * 20, for example, leaves "DEPTH 0 to 20" here until the text is edited too.
 */
#include "tools/usage.h"

#include "build_info.h"

// Kept in step with the man page (doc/varnak.6) and the README's tools section.
static const char kUsage[] =
    "Usage: varnak                      the UCI engine: reads UCI commands on standard input\n"
    "       varnak show FEN...          diagram of a position and its FEN as the engine writes it\n"
    "       varnak perft DEPTH [FEN...] leaf counts per legal root move and in total\n"
    "                                   (DEPTH 0 to 20; the start position when no FEN is given)\n"
    "       varnak eval FEN...          the static evaluation broken into its terms\n"
    "       varnak eval --speed [N]     evaluations per second over a fixed position set,\n"
    "                                   N rounds (1 to 100000000, default 200000)\n"
    "       varnak bench [DEPTH [THREADS]]\n"
    "                                   fixed-depth search (DEPTH 1 to 65, default 8) of a built-in\n"
    "                                   position set on THREADS threads (1 to 256, default 1); on one\n"
    "                                   thread its \"Nodes searched\" count is the search's signature;\n"
    "                                   each position is named on standard error as it starts\n"
    "       varnak probe [--path DIR] FEN...\n"
    "                                   what the endgame tables (Syzygy .rtbw and .rtbz files) say\n"
    "                                   about the position and each legal move, best first: outcome\n"
    "                                   and distance to zeroing; DIR is one or more folders separated\n"
    "                                   by ':', $VARNAK_SYZYGY_PATH when not given\n"
    "       varnak probe [--path DIR] --speed [N]\n"
    "                                   WDL and DTZ probes per second on N random 4-piece positions\n"
    "                                   (default 100000)\n"
    "       varnak --help               this text\n"
    "       varnak --version            version and build settings\n"
    "\n"
    "A FEN is given as the remaining arguments, joined by single spaces. show, perft and eval\n"
    "take --960 before their other arguments (varnak perft --960 DEPTH FEN...) to read it as\n"
    "a Chess960 position, and read one whose castling field names rook files (HAha) so\n"
    "without it; castling is then the king taking its own rook (e1h1).\n"
    "Exit status: 0 on success; 2 for a bad argument or a refused FEN (for probe also a position\n"
    "with castling rights or not in the tables).\n"
    "The UCI options, examples and adding the engine to a GUI: man 6 varnak, and the README.\n";

// fputs copies the text as it stands, so a percent sign added to it would need no doubling, as it
// would in a printf format. It appends no newline either: the last line of kUsage has to carry its
// own.
void PrintUsage(FILE* to) { fputs(kUsage, to); }

void PrintVersion(FILE* to) {
    // The seven %s take the seven arguments by position, so a new line needs its label and its
    // value at the same place in both lists. Each value must be a C string; a bare number would be
    // undefined behaviour. Labels are padded to 19 columns, the width of "instruction level: ", to
    // keep the values aligned.
    fprintf(to,
            "%s\n"
            "compiler:          %s\n"
            "build type:        %s\n"
            "LTO:               %s\n"
            "PGO:               %s\n"
            "instruction level: %s\n"
            "sanitizers:        %s\n",
            VARNAK_VERSION_TEXT, VARNAK_BUILD_COMPILER, VARNAK_BUILD_TYPE, VARNAK_BUILD_LTO, VARNAK_BUILD_PGO,
            VARNAK_BUILD_ARCH, VARNAK_BUILD_SANITIZERS);
}
