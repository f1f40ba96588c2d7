// The game: its position, the record of its keys and what every search of it
// shares.
#include <cstring>

#include "board/fen.h"
#include "eval/tablas.h"
#include "movegen/jugadas.h"
#include "search/Ajedrez.h"

namespace {

// The search board is read from the game board's FEN, which writes a right
// only while its rook stands on the corner, and reads it back as whole rights.
// The game board collects lost-right bits move by move, so the same rights can
// sit in a different word there (and the word is part of the key). Bringing it
// to the round-trip form lets the search see repetitions of game positions.
void CanonicalCastling(CDiagrama& b) {
    const int e = b.enroques;
    int word = 0x3F;
    if (!(e & 0x06) && b.casillas[7] == blanco * 8 + torre) word &= ~0x06;
    if (!(e & 0x05) && b.casillas[0] == blanco * 8 + torre) word &= ~0x05;
    if (!(e & 0x28) && b.casillas[63] == negro * 8 + torre) word &= ~0x28;
    if (!(e & 0x18) && b.casillas[56] == negro * 8 + torre) word &= ~0x18;
    b.enroques = word;
}

const char* CastlingAlias(const char* text, int side) {
    static const char* const kShort[] = {"0-0", "O-O", "00", "OO"};
    static const char* const kLong[] = {"0-0-0", "O-O-O", "000", "OOO"};
    for (const char* alias : kShort)
        if (!strcmp(text, alias)) return side == negro ? "e8g8" : "e1g1";
    for (const char* alias : kLong)
        if (!strcmp(text, alias)) return side == negro ? "e8c8" : "e1c1";
    return text;
}

}  // namespace

CPartida::CPartida()
    : moveOverhead(kDefaultMoveOverhead), readyFlag(0), listener(nullptr), search(*this, 0), stopRequested_(false), answered_(false) {
    hash.Clear();
    // The boards were read before the piece-square tables were filled: read
    // again, they carry the sums the evaluation adds.
    IniciaTablas();
    gameBoard.PosicionInicial();
    search.board.PosicionInicial();
    threads_.Add(&search);
}

CPartida::~CPartida() {
    Stop();
    if (Thinking()) WaitThinking();
}

void CPartida::NewGame() {
    gameBoard.ColorJuegan = blanco;
    gameBoard.LeeFen(FEN_INICIAL, 0);
    readyFlag = 1;
    Stop();
    record.Restart(gameBoard.GetHash());
}

int CPartida::SetPosition(const char* text) {
    if (!gameBoard.LeeFen(text, 0)) return 0;
    CanonicalCastling(gameBoard);
    record.Restart(gameBoard.GetHash());
    return 1;
}

int CPartida::PlayMoveText(const char* text) {
    int result = MueveTexto(gameBoard, CastlingAlias(text, gameBoard.ColorJuegan));
    gameBoard.clave = 0;
    CanonicalCastling(gameBoard);
    record.Add(gameBoard.GetHash());
    return result;
}

void CPartida::ClearHash() {
    hash.Clear();
    search.killers.Clear();
    for (auto& h : helpers_) h->killers.Clear();
}

void CPartida::ResizeHash(int megabytes) {
    hash.Resize(megabytes);
    search.killers.Clear();
    for (auto& h : helpers_) h->killers.Clear();
}

void CPartida::SetThreads(int n) {
    if (n < 1) n = 1;
    if (n > MAX_THREADS) n = MAX_THREADS;
    threads_.Truncate(n);
    if (int(helpers_.size()) > n - 1) helpers_.resize(size_t(n - 1));
    while (threads_.Count() < n) {
        helpers_.emplace_back(new CSearch(*this, threads_.Count()));
        threads_.Add(helpers_.back().get());
    }
}

s64 CPartida::TotalNodes() const {
    s64 total = search.nodes;
    for (const auto& h : helpers_) total += h->nodes;
    return total;
}
