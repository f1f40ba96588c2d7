// Placeholder until the tool is written; replaced by its real implementation.
#include <cstdio>
#include "tools/tools.h"
int ToolShow(int, char**) { fprintf(stderr, "show: not built yet\n"); return 2; }
