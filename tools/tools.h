// Command-line tools of the varnak binary. Each takes the arguments after
// its own name and returns the process exit status (2 for bad arguments).
#pragma once

int ToolShow(int argc, char** argv);
int ToolPerft(int argc, char** argv);
int ToolEval(int argc, char** argv);
class CPartida;
// The bench searches on the game it is given, silently.
int ToolBench(CPartida& partida, int argc, char** argv);

// The remaining arguments joined by single spaces, as the tools read a FEN.
// Writes at most cap - 1 characters; returns false when the text did not fit.
bool JoinArgs(int argc, char** argv, char* out, int cap);
