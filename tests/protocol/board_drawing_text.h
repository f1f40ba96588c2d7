// The diagram of a board as text, for comparing with what a tool prints.
#pragma once
#include <cstdio>
#include <cstdlib>
#include <string>

#include "board/Diagrama.h"
#include "protocol/board_drawing.h"

inline std::string DrawnBoard(const CDiagrama& d) {
    char* buf = nullptr;
    size_t len = 0;
    FILE* f = open_memstream(&buf, &len);
    DrawBoard(d, f);
    fclose(f);
    std::string s(buf, len);
    free(buf);
    return s;
}
