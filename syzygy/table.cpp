/*
 * Turns one table file into layouts and compressed streams, then looks positions up in them. Read
 * walks the header with one running offset: ReadLayouts takes the piece lists, ReadPairs the
 * stream descriptions, then come the DTZ maps, and the rest is divided into index, size and block
 * areas. For a lookup, Gather folds the board onto the stored colours and picks the part and
 * index; the two probes decode that value into an outcome or a distance. A probe needs a Read that
 * returned true, and the same file passed again.
 */
#include "syzygy/table.h"

#include "board/bitboard.h"

const u8 kTbWdlMagic[4] = {0x71, 0xE8, 0x23, 0x5D};
const u8 kTbDtzMagic[4] = {0xD7, 0x66, 0x0C, 0xA5};

namespace {

// Header byte 4: both sides stored (WDL of an ending that is not
// symmetric), and the table has pawns (four leading-pawn files).
const u8 kHeaderSplit = 0x01;
const u8 kHeaderPawns = 0x02;
// A DTZ stream's flags: the side to move it stores, its values go through
// maps, the maps are 16-bit, and the outcomes whose distances are stored
// exactly rather than halved.
const u8 kDtzBlackStored = 0x01;
const u8 kDtzMapped = 0x02;
const u8 kDtzExactWin = 0x04;
const u8 kDtzExactLoss = 0x08;
const u8 kDtzWideMap = 0x10;
// [wdl + 2]: the map an outcome's distances go through, and the flag that
// says they are exact.
const int kMapOf[5] = {1, 3, 0, 2, 0};
// The zeros make the exactness test in ProbeDtz fail for cursed wins and blessed losses, so their
// distances are doubled whatever the flags say.
const u8 kExactFlag[5] = {kDtzExactLoss, 0, 0, 0, kDtzExactWin};

u64 Align(u64 pos, u64 to) { return (pos + to - 1) & ~(to - 1); }

// The header's piece list names each kind and colour in one run, as the
// index expects.
bool RunsAreWhole(const u8* codes, int n) {
    // Where the code changes, the one just left must not come back: 1, 2, 1 is refused at i = 1, j
    // = 2. Gather relies on this, since it takes all the pieces of a code in one go.
    for (int i = 1; i < n; i++)
        if (codes[i] != codes[i - 1])
            for (int j = i + 1; j < n; j++)
                if (codes[j] == codes[i - 1]) return false;
    return true;
}

}  // namespace

bool CTbTable::ReadLayouts(const CTbFile& f, const CTbMaterial& m, u64& pos, std::string& reason) {
    const u8* d = f.Data();
    reason = "piece list does not match the file name";
    const int sidesListed = sides_;
    const int orderBytes = pawns_ ? 1 + (pawnCount_[1] > 0) : 1;
    for (int file = 0; file < (pawns_ ? 4 : 1); file++) {
        if (!f.Holds(pos, u64(orderBytes + count_))) {
            reason = "truncated header";
            return false;
        }
        for (int s = 0; s < sidesListed; s++) {
            CTbLayout& l = parts_[file][s].layout;
            l.count = count_;
            // Both sides share each byte, side 0 in the low four bits and side 1 in the high four:
            // 0xE6 gives piece code 6 to one and 14 to the other.
            const int shift = 4 * s;
            for (int i = 0; i < count_; i++) l.pieces[i] = u8((d[pos + orderBytes + i] >> shift) & 0x0F);
            const int order = (d[pos] >> shift) & 0x0F;
            const int order2 = pawnCount_[1] ? (d[pos + 1] >> shift) & 0x0F : 0x0F;
            const u64 key = MaterialKey(l.pieces, count_);
            if (!RunsAreWhole(l.pieces, count_)) return false;
            if (pawns_) {
                if (key != m.key[0] || l.pieces[0] != parts_[0][0].layout.pieces[0]) return false;
                const int lead = l.pieces[0];
                for (int i = 0; i < pawnCount_[0] + pawnCount_[1]; i++)
                    if (l.pieces[i] != (i < pawnCount_[0] ? lead : lead ^ 8) || (lead & 7) != peon) return false;
                if (!LayoutPawns(l, pawnCount_, order, order2, file)) return false;
            } else {
                // Without pawns the header may list either colour as its white, so the first list
                // decides and the others must agree with it.
                if (key != m.key[0] && key != m.key[1]) return false;
                if (s == 0) keyWhite_ = key;
                if (key != keyWhite_) return false;
                if (!LayoutPieces(l, lead_, order)) return false;
            }
        }
        pos += u64(orderBytes + count_);
    }
    if (pawns_) keyWhite_ = m.key[0];
    pos += pos & 1;
    return true;
}

bool CTbTable::Read(const CTbFile& f, const CTbMaterial& m, bool wdl, std::string& reason) {
    const u8* d = f.Data();
    wdl_ = wdl;
    pawns_ = m.pawns;
    symmetric_ = m.symmetric;
    count_ = m.count;
    pawnCount_[0] = m.pawnCount[0];
    pawnCount_[1] = m.pawnCount[1];
    if (!f.Holds(0, 6)) {
        reason = "truncated header";
        return false;
    }
    const bool split = d[4] & kHeaderSplit;
    if (bool(d[4] & kHeaderPawns) != pawns_ || (wdl && split == symmetric_)) {
        reason = "header does not match the file name";
        return false;
    }
    files_ = pawns_ ? 4 : 1;
    sides_ = wdl && split ? 2 : 1;
    int unique = 0;
    for (int s = 0; s < 2; s++)
        for (int kind = peon; kind <= rey; kind++) unique += m.pieces[s][kind] == 1;
    // Kinds present once are counted for each colour apart: king, rook and king make three, while
    // king, two rooks and king make two and lead with the kings.
    lead_ = unique >= 3 ? kLeadThree : kLeadKings;

    u64 pos = 5;
    if (!ReadLayouts(f, m, pos, reason)) return false;

    for (int file = 0; file < files_; file++)
        for (int s = 0; s < sides_; s++) {
            CPart& part = parts_[file][s];
            u64 next;
            // Descriptions lie back to back, so the end of one is the start of the next. The value
            // count comes from layout.size, which is why ReadLayouts must run first.
            if (!ReadPairs(f, pos, part.layout.size, wdl, part.pairs, next, reason)) return false;
            pos = next;
        }
    if (!wdl) {
        for (int file = 0; file < files_; file++) {
            CPart& part = parts_[file][0];
            if (!(part.pairs.flags & kDtzMapped)) continue;
            part.wideMap = part.pairs.flags & kDtzWideMap;
            // Only wide maps are padded to an even offset, once, ahead of the part's four maps.
            if (part.wideMap) pos += pos & 1;
            for (int i = 0; i < 4; i++) {
                const u64 unit = part.wideMap ? 2 : 1;
                if (!f.Holds(pos, unit)) {
                    reason = "truncated distance maps";
                    return false;
                }
                part.mapLength[i] = part.wideMap ? ReadLe16(d + pos) : d[pos];
                // The length comes first, in the map's own unit, and map points past it: a byte
                // map of length 3 at 100 has its values at 101 and ends at 104; a wide one has
                // them at 102 and ends at 108.
                part.map[i] = pos + unit;
                pos += unit + unit * part.mapLength[i];
            }
        }
        pos += pos & 1;
    }

    // The index tables, the block sizes and the blocks, each kind of area
    // for every stream before the next kind.
    for (int file = 0; file < files_; file++)
        for (int s = 0; s < sides_; s++) {
            parts_[file][s].pairs.indexTable = pos;
            pos += parts_[file][s].pairs.IndexTableBytes();
        }
    for (int file = 0; file < files_; file++)
        for (int s = 0; s < sides_; s++) {
            parts_[file][s].pairs.sizeTable = pos;
            pos += parts_[file][s].pairs.SizeTableBytes();
        }
    for (int file = 0; file < files_; file++)
        for (int s = 0; s < sides_; s++) {
            pos = Align(pos, 64);
            parts_[file][s].pairs.data = pos;
            pos += parts_[file][s].pairs.DataBytes();
        }
    // Every area ends inside the file (the sizes come from the file, so the
    // sum is checked only once each is known to be small).
    if (pos > f.Size()) {
        reason = "truncated: the header describes more data than the file holds";
        return false;
    }
    // The loop that read the maps checked only their length fields; this covers the values. A part
    // without maps asks for zero bytes at offset 0.
    for (int file = 0; file < files_; file++)
        for (int s = 0; s < sides_; s++)
            for (u32 i = 0; i < 4; i++)
                if (!f.Holds(parts_[file][s].map[i], (parts_[file][s].wideMap ? 2 : 1) * u64(parts_[file][s].mapLength[i]))) {
                    reason = "truncated distance maps";
                    return false;
                }
    return true;
}

const CTbTable::CPart* CTbTable::Gather(const CDiagrama& d, int (&sq)[kTbMaxPieces], u64& idx) const {
    const bool blackToMove = d.ColorJuegan == negro;
    // A board with the colours reversed is read as its mirror image. With the table's white pieces
    // in black's hands and white to move, flip is true and side is 1, the table's black. A
    // symmetric ending folds black to move onto white, so its side is 0 either way.
    const bool flip = symmetric_ ? blackToMove : d.firmaMaterial != keyWhite_;
    const int side = blackToMove != flip;
    const int colourFlip = flip ? 8 : 0, squareFlip = flip ? 0x38 : 0;

    auto fill = [&](const CTbLayout& l, int from, int to) {
        for (int i = from; i < to;) {
            const int code = l.pieces[i] ^ colourFlip;
            u64 b = d.piezas[code & 7][code >> 3];
            if (!b) return false;
            while (b && i < to) sq[i++] = popFirstBit(b) ^ squareFlip;
        }
        return true;
    };

    const CPart* part;
    if (!pawns_) {
        part = &parts_[0][wdl_ ? side : 0];
        if (!wdl_ && !symmetric_ && int(part->pairs.flags & kDtzBlackStored) != side) return nullptr;
        if (!fill(part->layout, 0, count_)) return nullptr;
        idx = IndexPieces(part->layout, lead_, sq);
        return part;
    }
    // The leading pawns pick the file, and the file picks the part whose order the other pieces
    // follow, so the squares are filled in two steps. parts_[0][0] serves for the first because
    // ReadLayouts insists on the same leading pawns in every list.
    if (!fill(parts_[0][0].layout, 0, pawnCount_[0])) return nullptr;
    const int file = LeadingPawnFile(sq, pawnCount_[0]);
    part = &parts_[file][wdl_ ? side : 0];
    if (!wdl_ && int(part->pairs.flags & kDtzBlackStored) != side) return nullptr;
    if (!fill(part->layout, pawnCount_[0], count_)) return nullptr;
    idx = IndexPawns(part->layout, pawnCount_, sq);
    return part;
}

int CTbTable::ProbeWdl(const CTbFile& f, const CDiagrama& d) const {
    int sq[kTbMaxPieces];
    u64 idx;
    const CPart* part = Gather(d, sq, idx);
    if (!part) return kTbDamaged;
    const int v = DecodePairs(f, part->pairs, idx);
    // Stored 0 to 4 become -2 to 2; the decoder's own -1 falls outside and counts as damage.
    return v >= 0 && v <= 4 ? v - 2 : kTbDamaged;
}

int CTbTable::ProbeDtz(const CTbFile& f, const CDiagrama& d, int wdl) const {
    int sq[kTbMaxPieces];
    u64 idx;
    const CPart* part = Gather(d, sq, idx);
    if (!part) return kTbOtherSide;
    int v = DecodePairs(f, part->pairs, idx);
    if (v < 0) return kTbDamaged;
    const u8 flags = part->pairs.flags;
    if (flags & kDtzMapped) {
        const int m = kMapOf[wdl + 2];
        if (u32(v) >= part->mapLength[m]) return kTbDamaged;
        v = part->wideMap ? int(ReadLe16(f.Data() + part->map[m] + 2 * u64(v))) : f.Data()[part->map[m] + u64(v)];
    }
    // Halved distances are restored here: a 7 for a win stays 7 with kDtzExactWin and becomes 14
    // without it.
    if (!(flags & kExactFlag[wdl + 2]) || (wdl & 1)) v *= 2;
    return v;
}
