// The game position and the record of its keys, which the repetition test
// reads.
#include <cstring>

#include "board/fen.h"
#include "movegen/jugadas.h"
#include "search/Ajedrez.h"

u64 gameKeys[GAME_KEYS];
int gameKeyCount;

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

// Once the record is full the oldest key goes: a repetition can only come
// from the most recent positions.
void RecordKey(u64 key) {
    if (gameKeyCount + 1 >= GAME_KEYS) {
        memmove(gameKeys, gameKeys + 1, sizeof(u64) * (GAME_KEYS - 1));
        gameKeys[GAME_KEYS - 1] = key;
        gameKeyCount = GAME_KEYS - 1;
        return;
    }
    gameKeys[++gameKeyCount] = key;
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

void CPartida::NewGame() {
    gameBoard.ColorJuegan = blanco;
    gameBoard.LeeFen(FEN_INICIAL, 0);
    readyFlag = 1;
    gameKeyCount = 0;
    stop = 1;
    gameKeys[0] = gameBoard.GetHash();
}

int CPartida::SetPosition(const char* text) {
    if (!gameBoard.LeeFen(text, 0)) return 0;
    CanonicalCastling(gameBoard);
    gameKeyCount = 0;
    gameKeys[0] = gameBoard.GetHash();
    return 1;
}

int CPartida::PlayMoveText(const char* text) {
    int result = MueveTexto(gameBoard, CastlingAlias(text, gameBoard.ColorJuegan));
    gameBoard.clave = 0;
    CanonicalCastling(gameBoard);
    RecordKey(gameBoard.GetHash());
    return result;
}
