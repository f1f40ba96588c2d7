// Feeds arbitrary bytes to the command loop as its standard input. Every
// input gets a game and a front end of its own, as at start; searches are
// capped at a small depth so that each "go" ends quickly, "quit" returns
// instead of ending the process, and the table stays small.
#include <cstddef>
#include <cstdint>

#include "protocol/Uci.h"
#include "search/Ajedrez.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    CPartida* partida = new CPartida();
    CUci* uci = new CUci(*partida);
    uci->bounds.quitEndsProcess = false;
    uci->bounds.searchDepthCap = 3;
    uci->bounds.hashMegabytesCap = 4;
    uci->input.SetMemory(reinterpret_cast<const char*>(data), size);
    uci->Loop();
    delete uci;
    delete partida;
    return 0;
}
