// Placeholder until the tool is written; replaced by its real implementation.
#include <cstdio>
#include "tools/tools.h"
int ToolPerft(int, char**) { fprintf(stderr, "perft: not built yet\n"); return 2; }
