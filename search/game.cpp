// The game: its position, the record of its keys, its options, table and
// endgame tables; a search of it is handed to the run (run.cpp).
#include <cassert>

#include "board/fen.h"
#include "eval/tablas.h"
#include "movegen/jugadas.h"
#include "search/Ajedrez.h"

CPartida::CPartida() : readyFlag(0), run_(gameBoard, record, options, hash, tables) {
    // The table is allocated lazily (zero pages), so its size costs memory
    // only as searches fill it.
    hash.Resize(kDefaultHashMegabytes);
    // The boards were read before the piece-square tables were filled: read
    // again, they carry the sums the evaluation adds.
    IniciaTablas();
    gameBoard.PosicionInicial();
    run_.MainSearch().Board().PosicionInicial();
}

CPartida::~CPartida() {
    Stop();
    if (Thinking()) WaitThinking();
}

void CPartida::NewGame() {
    gameBoard.ajedrez960 = options.chess960;
    gameBoard.LeeFen(kFenInicial, 0);
    readyFlag = 1;
    Stop();
    record.Restart(gameBoard.Clave());
}

int CPartida::SetPosition(const char* text) {
    const bool before = gameBoard.ajedrez960;
    gameBoard.ajedrez960 = options.chess960;
    if (!gameBoard.LeeFen(text, 0)) {
        gameBoard.ajedrez960 = before;
        return 0;
    }
    gameBoard.NormalizaEnroques();
    record.Restart(gameBoard.Clave());
    return 1;
}

int CPartida::PlayMoveText(const char* text) {
    char alias[kLargoTextoJugada];
    int result = MueveTexto(gameBoard, AliasEnroque(text, gameBoard, alias));
    gameBoard.DescartaClave();
    gameBoard.NormalizaEnroques();
    record.Add(gameBoard.Clave());
    return result;
}

void CPartida::ClearHash() {
    hash.Clear();
    run_.ClearKillers();
}

void CPartida::ResizeHash(int megabytes) {
    hash.Resize(megabytes);
    run_.ClearKillers();
}

CTbOpenReport CPartida::OpenTables(const std::string& paths) {
    // The probes read the set without a lock: it changes only between searches.
    assert(!Thinking());
    if (paths.empty()) {
        tables.Close();
        return CTbOpenReport();
    }
    return tables.Open(paths);
}

bool CPartida::HasLegalMove() {
    CListaJugadas lista;
    GeneraJugadas(gameBoard, lista);
    for (int i = 0; i < lista.n; i++)
        if (gameBoard.EsLegal(lista.jugadas[i])) return true;
    return false;
}

bool CPartida::StartThinking(const CLimits& limits) {
    if (!readyFlag) return false;
    readyFlag = 0;
    record.Index();
    run_.Start(limits);
    return true;
}

void CPartida::WaitThinking() {
    run_.Wait();
    record.Unindex();
    readyFlag = 1;
}
