// The format's folding of a position onto one index. Every table below is
// worked out from its rule once, at start-up, rather than written out.
#include "syzygy/indexing.h"

#include <algorithm>

namespace {

int FileOf(int sq) { return sq & 7; }
int RankOf(int sq) { return sq >> 3; }
// Above the a1-h8 diagonal (rank beyond file) is positive, below negative.
int OffDiagonal(int sq) { return RankOf(sq) - FileOf(sq); }
int FlipDiagonal(int sq) { return ((sq >> 3) | (sq << 3)) & 63; }

// Leading pawns of one colour: at most five (five pawns and the two kings
// fill a table of seven).
const int kMaxLeadingPawns = 5;
// Sizes of the leading group without pawns: three unique pieces folded into
// the a1-d1-d4 triangle, or the two kings alone.
const u64 kLeadThreeSize = 31332;
const u64 kLeadKingsSize = 462;

struct CTables {
    u64 binomial[kTbMaxPieces + 1][64];
    // The square's class in the a1-d1-d4 triangle after folding: the six
    // squares off the diagonal first (b1 c1 d1 c2 d2 d3), then a1 b2 c3 d4.
    int triangle[64];
    // Place along a long diagonal: a1-h8 is 0-7, h1-a8 8-15 (by rank).
    int diag[64];
    // The 28 squares below the a1-h8 diagonal numbered rank by rank, those
    // above it as their mirror image, the diagonal itself 28-35.
    int lower[64];
    // [triangle class of the first king][square of the second].
    int kings[10][64];
    // A pawn's place among the 24 squares of files a-d, ranks 2-7, file by
    // file (files e-h fold onto d-a), and its order among the leading pawns.
    int flap[64];
    int ptwist[64];
    int invflap[24];
    // [leading pawns - 1][flap of the leading pawn]: where its file's part
    // of the index starts, and each file's size.
    u64 pawnIndex[kMaxLeadingPawns][24];
    u64 pawnFactor[kMaxLeadingPawns][4];

    CTables() {
        for (int k = 0; k <= kTbMaxPieces; k++)
            for (int n = 0; n < 64; n++) {
                u64 b = 1;
                for (int i = 0; i < k; i++) b = b * u64(n - i) / u64(i + 1);
                binomial[k][n] = k > n ? 0 : b;
            }

        for (int sq = 0; sq < 64; sq++) {
            int f = FileOf(sq), r = RankOf(sq);
            if (f > 3) f = 7 - f;
            if (r > 3) r = 7 - r;
            if (r > f) std::swap(f, r);
            // (f, r) now lies in the triangle, r <= f <= 3.
            static const int kClass[4][4] = {{6, 0, 1, 2}, {-1, 7, 3, 4}, {-1, -1, 8, 5}, {-1, -1, -1, 9}};
            triangle[sq] = kClass[r][f];

            const int file = FileOf(sq), rank = RankOf(sq);
            diag[sq] = file == rank ? rank : file == 7 - rank ? 8 + rank : 0;
            int lf = file, lr = rank;
            if (lf < lr) std::swap(lf, lr);
            int before = 0;
            for (int i = 0; i < lr; i++) before += 7 - i;
            lower[sq] = lf == lr ? 28 + lr : before + lf - lr - 1;

            const int folded = std::min(file, 7 - file);
            flap[sq] = rank >= 1 && rank <= 6 ? rank - 1 + 6 * folded : 0;
            ptwist[sq] = rank < 1 || rank > 6 ? 0 : (file <= 3 ? 47 : 46) - 12 * folded - 2 * (rank - 1);
        }
        for (int j = 0; j < 24; j++) invflap[j] = 8 * (j % 6 + 1) + j / 6;

        // Both kings: the first in its triangle class, the second anywhere
        // not next to it; with the first on the diagonal the second is not
        // above it, and the pairs with both on the diagonal come last.
        int code = 0;
        int lastCls[64], lastSq[64], last = 0;
        for (int cls = 0; cls < 10; cls++) {
            int k1 = 0;
            for (int sq = 0; sq < 64; sq++)
                if (triangle[sq] == cls && FileOf(sq) <= 3 && RankOf(sq) <= FileOf(sq)) k1 = sq;
            for (int k2 = 0; k2 < 64; k2++) {
                kings[cls][k2] = -1;
                const int df = FileOf(k1) - FileOf(k2), dr = RankOf(k1) - RankOf(k2);
                if (df >= -1 && df <= 1 && dr >= -1 && dr <= 1) continue;
                if (!OffDiagonal(k1) && OffDiagonal(k2) > 0) continue;
                if (!OffDiagonal(k1) && !OffDiagonal(k2)) {
                    lastCls[last] = cls;
                    lastSq[last++] = k2;
                    continue;
                }
                kings[cls][k2] = code++;
            }
        }
        for (int i = 0; i < last; i++) kings[lastCls[i]][lastSq[i]] = code++;

        for (int t = 0; t < kMaxLeadingPawns; t++)
            for (int file = 0; file < 4; file++) {
                u64 s = 0;
                for (int j = 6 * file; j < 6 * file + 6; j++) {
                    pawnIndex[t][j] = s;
                    s += t == 0 ? 1 : binomial[t][ptwist[invflap[j]]];
                }
                pawnFactor[t][file] = s;
            }
    }
};

const CTables kT;

// Adds the index parts of the groups from piece `from` on.
u64 IndexGroups(const CTbLayout& l, int from, int (&sq)[kTbMaxPieces], u64 idx) {
    for (int i = from; i < l.count;) {
        const int t = l.group[i];
        std::sort(sq + i, sq + i + t);
        u64 s = 0;
        for (int m = i; m < i + t; m++) {
            int below = 0;
            for (int k = 0; k < i; k++) below += sq[m] > sq[k];
            s += Binomial(m - i + 1, sq[m] - below);
        }
        idx += s * l.factor[i];
        i += t;
    }
    return idx;
}

// The groups of like pieces from piece `from` on.
void GroupPieces(CTbLayout& l, int from) {
    for (int i = from; i < l.count;) {
        int j = i;
        while (j < l.count && l.pieces[j] == l.pieces[i]) j++;
        l.group[i] = u8(j - i);
        i = j;
    }
}

}  // namespace

u64 Binomial(int k, int n) { return k < 0 || k > kTbMaxPieces || n < 0 || n >= 64 ? 0 : kT.binomial[k][n]; }

bool LayoutPieces(CTbLayout& l, PieceLead lead, int order) {
    std::fill(l.group, l.group + kTbMaxPieces, u8(0));
    const int leading = lead == kLeadThree ? 3 : 2;
    if (l.count < leading || l.count > kTbMaxPieces) return false;
    l.group[0] = u8(leading);
    GroupPieces(l, leading);

    u64 f = 1;
    int free = 64 - leading;
    bool leadDone = false;
    for (int i = leading, k = 0; i < l.count || k == order; k++) {
        if (k == order) {
            l.factor[0] = f;
            f *= lead == kLeadThree ? kLeadThreeSize : kLeadKingsSize;
            leadDone = true;
        } else {
            l.factor[i] = f;
            f *= Binomial(l.group[i], free);
            free -= l.group[i];
            i += l.group[i];
        }
    }
    l.size = f;
    return leadDone;
}

bool LayoutPawns(CTbLayout& l, const int (&pawns)[2], int order, int order2, int file) {
    std::fill(l.group, l.group + kTbMaxPieces, u8(0));
    if (pawns[0] < 1 || pawns[0] > kMaxLeadingPawns || pawns[1] < 0 || file < 0 || file > 3 ||
        pawns[0] + pawns[1] + 2 > l.count || l.count > kTbMaxPieces)
        return false;
    l.group[0] = u8(pawns[0]);
    if (pawns[1]) l.group[pawns[0]] = u8(pawns[1]);
    GroupPieces(l, pawns[0] + pawns[1]);

    int i = pawns[0] + (order2 < 0x0F ? pawns[1] : 0);
    int free = 64 - i;
    u64 f = 1;
    bool leadDone = false, secondDone = order2 >= 0x0F;
    for (int k = 0; i < l.count || k == order || k == order2; k++) {
        if (k == order) {
            l.factor[0] = f;
            f *= kT.pawnFactor[pawns[0] - 1][file];
            leadDone = true;
        } else if (k == order2) {
            l.factor[pawns[0]] = f;
            f *= Binomial(pawns[1], 48 - pawns[0]);
            secondDone = true;
        } else {
            l.factor[i] = f;
            f *= Binomial(l.group[i], free);
            free -= l.group[i];
            i += l.group[i];
        }
    }
    l.size = f;
    return leadDone && secondDone;
}

int LeadingPawnFile(int (&sq)[kTbMaxPieces], int leadingPawns) {
    for (int i = 1; i < leadingPawns; i++)
        if (kT.flap[sq[0]] > kT.flap[sq[i]]) std::swap(sq[0], sq[i]);
    return std::min(FileOf(sq[0]), 7 - FileOf(sq[0]));
}

u64 IndexPieces(const CTbLayout& l, PieceLead lead, int (&sq)[kTbMaxPieces]) {
    const int n = l.count;
    if (sq[0] & 0x04)
        for (int i = 0; i < n; i++) sq[i] ^= 0x07;
    if (sq[0] & 0x20)
        for (int i = 0; i < n; i++) sq[i] ^= 0x38;
    const int leading = lead == kLeadThree ? 3 : 2;
    for (int i = 0; i < leading; i++) {
        const int d = OffDiagonal(sq[i]);
        if (!d) continue;
        if (d > 0)
            for (int k = 0; k < n; k++) sq[k] = FlipDiagonal(sq[k]);
        break;
    }

    u64 idx;
    const int a = sq[0], b = sq[1];
    if (lead == kLeadKings) {
        const int code = kT.kings[kT.triangle[a]][b];
        // Kings side by side: no legal position, no index.
        if (code < 0) return l.size;
        idx = u64(code);
    } else {
        const int c = sq[2];
        const int ib = b > a, ic = (c > a) + (c > b);
        if (OffDiagonal(a))
            idx = u64(kT.triangle[a]) * 63 * 62 + u64(b - ib) * 62 + u64(c - ic);
        else if (OffDiagonal(b))
            idx = 6 * 63 * 62 + u64(kT.diag[a]) * 28 * 62 + u64(kT.lower[b]) * 62 + u64(c - ic);
        else if (OffDiagonal(c))
            idx = 6 * 63 * 62 + 4 * 28 * 62 + u64(kT.diag[a]) * 7 * 28 + u64(kT.diag[b] - ib) * 28 +
                  u64(kT.lower[c]);
        else
            idx = 6 * 63 * 62 + 4 * 28 * 62 + 4 * 7 * 28 + u64(kT.diag[a]) * 7 * 6 + u64(kT.diag[b] - ib) * 6 +
                  u64(kT.diag[c] - ic);
    }
    return IndexGroups(l, leading, sq, idx * l.factor[0]);
}

u64 IndexPawns(const CTbLayout& l, const int (&pawns)[2], int (&sq)[kTbMaxPieces]) {
    const int n = l.count, lead = pawns[0];
    if (sq[0] & 0x04)
        for (int i = 0; i < n; i++) sq[i] ^= 0x07;
    std::sort(sq + 1, sq + lead, [](int x, int y) { return kT.ptwist[x] > kT.ptwist[y]; });

    const int t = lead - 1;
    u64 idx = kT.pawnIndex[t][kT.flap[sq[0]]];
    for (int i = t; i > 0; i--) idx += Binomial(t - i + 1, kT.ptwist[sq[i]]);
    idx *= l.factor[0];

    int i = lead;
    if (pawns[1]) {
        const int end = lead + pawns[1];
        std::sort(sq + i, sq + end);
        u64 s = 0;
        for (int m = i; m < end; m++) {
            int below = 0;
            for (int k = 0; k < i; k++) below += sq[m] > sq[k];
            s += Binomial(m - i + 1, sq[m] - below - 8);
        }
        idx += s * l.factor[i];
        i = end;
    }
    return IndexGroups(l, i, sq, idx);
}
