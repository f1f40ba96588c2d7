// Placeholder until the tool is written; replaced by its real implementation.
#include <cstdio>
#include "tools/tools.h"
int ToolBench(int, char**) { fprintf(stderr, "bench: not built yet\n"); return 2; }
