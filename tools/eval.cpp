// Placeholder until the tool is written; replaced by its real implementation.
#include <cstdio>
#include "tools/tools.h"
int ToolEval(int, char**) { fprintf(stderr, "eval: not built yet\n"); return 2; }
