// With no arguments the binary is the UCI engine; otherwise the first word
// names a developer's tool, or asks for the usage or the version.
#include <cstdio>
#include <cstring>

#include "protocol/Uci.h"
#include "search/Ajedrez.h"
#include "tools/tools.h"
#include "tools/usage.h"

int main(int argc, char** argv) {
    if (argc > 1) {
        const char* tool = argv[1];
        if (!strcmp(tool, "show")) return ToolShow(argc - 2, argv + 2);
        if (!strcmp(tool, "perft")) return ToolPerft(argc - 2, argv + 2);
        if (!strcmp(tool, "eval")) return ToolEval(argc - 2, argv + 2);
        if (!strcmp(tool, "probe")) return ToolProbe(argc - 2, argv + 2);
        if (!strcmp(tool, "bench")) {
            CPartida* partida = new CPartida();
            const int status = ToolBench(*partida, argc - 2, argv + 2);
            delete partida;
            return status;
        }
        if (!strcmp(tool, "--help") || !strcmp(tool, "-h")) {
            PrintUsage(stdout);
            return 0;
        }
        if (!strcmp(tool, "--version")) {
            PrintVersion(stdout);
            return 0;
        }
        fprintf(stderr, "varnak: unknown command '%s'\n", tool);
        PrintUsage(stderr);
        return 2;
    }
    CPartida* partida = new CPartida();
    CUci* uci = new CUci(*partida);
    uci->Loop();
    delete uci;
    delete partida;
    return 0;
}
