// Feeds arbitrary bytes to the command loop as its standard input. Every
// input starts from a fresh game, searches are capped at a small depth so
// that each "go" ends quickly, "quit" returns instead of ending the process,
// and the table stays small.
#include <cstddef>
#include <cstdint>

#include "protocol/Uci.h"
#include "protocol/input.h"
#include "search/Ajedrez.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    quitEndsProcess = 0;
    searchDepthCap = 3;
    hashMegabytesCap = 4;

    SetInputMemory(reinterpret_cast<const char*>(data), size);
    // As at start: the start position, the table empty, "go" ignored until a
    // position or a new game is set.
    partida.NewGame();
    char fen[LARGO_FEN];
    partida.searchBoard.LeeFen(partida.gameBoard.EscribeFen(fen));
    partida.readyFlag = 0;
    partida.quitRequested = 0;
    partida.hash.Clear();
    tokenPos = nullptr;

    CUci* uci = new CUci();
    uci->Loop();
    delete uci;
    return 0;
}
