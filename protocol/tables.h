// The slider tables of the bit utilities written out as source text.
#pragma once

// Appends diagonalMask, antidiagMask, firstRankAttacks, fillUpAttacks and
// aFileAttacks to the log file, switching the log on for the while.
void printTables();
