// Command-line tools of the varnak binary. Each takes the arguments after
// its own name and returns the process exit status (2 for bad arguments).
#pragma once

int ToolShow(int argc, char** argv);
int ToolPerft(int argc, char** argv);
int ToolEval(int argc, char** argv);
int ToolProbe(int argc, char** argv);
class CTablebase;
// The probes' benchmark of varnak probe --speed.
int ProbeSpeed(const CTablebase& tb, int n);
class CPartida;
// The bench searches on the game it is given, silently.
int ToolBench(CPartida& partida, int argc, char** argv);

// The remaining arguments joined by single spaces, as the tools read a FEN.
// Writes at most cap - 1 characters; returns false when the text did not fit.
bool JoinArgs(int argc, char** argv, char* out, int cap);

// A decimal number from lo to hi, as strtol reads one (leading space and a
// sign allowed), with nothing after it; false for anything else, a number
// past the range of long included.
bool ParseNumber(const char* text, int lo, int hi, int* value);

// The flag that asks a tool to read its FEN as a Chess960 position.
const char* const kFlag960 = "--960";
// Takes a leading kFlag960 off the arguments; true when there was one.
bool TakeFlag960(int& argc, char**& argv);
// The FEN's castling field names a rook by its file (Shredder-FEN, "HAha"):
// only a Chess960 position is written so.
bool CastlingByFile(const char* fen);
