// One table file read: its layouts and compressed streams, and the raw
// value it stores for a position (no captures, no en passant: the prober
// above resolves those).
#pragma once
#include <string>

#include "board/Diagrama.h"
#include "syzygy/file.h"
#include "syzygy/indexing.h"
#include "syzygy/material.h"
#include "syzygy/pairs.h"

// The first four bytes of a WDL and of a DTZ file.
extern const u8 kTbWdlMagic[4];
extern const u8 kTbDtzMagic[4];
// Every table file is 16 bytes past a multiple of 64.
const u64 kTbSizeModulus = 64, kTbSizeRemainder = 16;

// What a raw probe gives besides a value.
const int kTbDamaged = -1000;     // the file turned out damaged at this position
const int kTbOtherSide = -1001;   // a DTZ table stores the other side to move only

class CTbTable {
public:
    // Reads the header of a file already checked for size and magic; false
    // with a reason when it cannot describe a table of this material.
    bool Read(const CTbFile& f, const CTbMaterial& m, bool wdl, std::string& reason);

    // WDL file: the stored value, -2 to 2 for the side to move, or kTbDamaged.
    int ProbeWdl(const CTbFile& f, const CDiagrama& d) const;
    // DTZ file: the stored distance for a position whose WDL is wdl (-2 to
    // 2, not 0), in plies to the zeroing move as the file counts them,
    // halved values already doubled; kTbOtherSide or kTbDamaged otherwise.
    int ProbeDtz(const CTbFile& f, const CDiagrama& d, int wdl) const;

private:
    // One side to move (WDL) or the stored side (DTZ) of one leading-pawn file.
    struct CPart {
        CTbLayout layout;
        CTbPairs pairs;
        // DTZ: the four maps from stored symbols to distances, by outcome.
        u64 map[4] = {0, 0, 0, 0};
        u32 mapLength[4] = {0, 0, 0, 0};
        bool wideMap = false;
    };
    bool wdl_ = true;
    bool pawns_ = false;
    bool symmetric_ = false;
    int count_ = 0;
    int pawnCount_[2] = {0, 0};
    PieceLead lead_ = kLeadThree;
    // The material word with the header's colour 0 white.
    u64 keyWhite_ = 0;
    // [file][side]: WDL keeps both sides (one for a symmetric ending), DTZ one.
    CPart parts_[4][2];
    int files_ = 1, sides_ = 1;

    bool ReadLayouts(const CTbFile& f, const CTbMaterial& m, u64& pos, std::string& reason);
    // The squares of d's pieces in the part's order, folded as the table
    // stores them; returns the part to read, nullptr when none stores it.
    const CPart* Gather(const CDiagrama& d, int (&sq)[kTbMaxPieces], u64& idx) const;
};
