// What the binary says about itself: its usage (varnak --help, and after an
// unknown first word) and its version with the build's settings.
#pragma once
#include <cstdio>

void PrintUsage(FILE* to);
void PrintVersion(FILE* to);
