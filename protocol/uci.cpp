// Placeholder until the command loop is written.
#include "protocol/Uci.h"
char token[TOKEN_SIZE];
char* tokenPos = nullptr;
CUci::CUci() : restart(0), readySeen(0), idle(1) { line[0] = 0; }
CUci::~CUci() {}
void CUci::Loop() {}
