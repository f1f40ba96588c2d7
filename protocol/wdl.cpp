#include "protocol/wdl.h"

#include <algorithm>
#include <cmath>

#include "search/score.h"

namespace {

// The model, fitted by scripts/wdl-fit.py to the games of
// scripts/wdl-games.sh at 10+0.1: 979 games against itself and 883 against
// eight peers played by the build of c6e039a (seed 778715883), and 1117 more
// against itself by the build of 90a2be3 (seeds 20270103 and 20270104),
// both with this evaluation; four fifths of the games in the fit and a fifth
// held out to measure it (the README's "Win, draw and loss odds"). The win
// chance is 1 / (1 + exp(-(s - a) / b)) at score s, where a, the score of
// even odds between a win and a draw, and b, how fast the odds turn, are
// cubics in x = clamp(material, kWdlMinMaterial, kFullMaterial) /
// kFullMaterial; the loss chance is the win chance at -s and the draw chance
// the rest.
const int kWdlMinMaterial = 10;
const double kWdlA[] = {505.8361, -1939.7932, 2692.9557, -1216.4112};
const double kWdlB[] = {129.1566, -119.7184, 2.7702, 84.3886};

const int kFullMaterial = 78;
// Beyond this the odds are 1000 per mille to the nearest unit anyway; the
// bound keeps exp() finite.
const int kWdlScoreBound = 4000;
// Guards for a and b, which the fit keeps well inside them: a draw chance
// cannot go below 0 with a >= 0, and b is a scale.
const double kMinA = 0, kMinB = 1;

const int kPieceValue[] = {0, 1, 3, 3, 5, 9, 0};  // by Tipo: none, pawn ... king

double Cubic(const double (&c)[4], double x) { return ((c[3] * x + c[2]) * x + c[1]) * x + c[0]; }

double WinChance(double score, double a, double b) { return 1 / (1 + std::exp(-(score - a) / b)); }

int PerMille(double p) { return int(std::lround(p * 1000)); }

}  // namespace

int MaterialLeft(const CDiagrama& board) {
    int total = 0;
    for (int color = 0; color < 2; color++)
        for (int kind = peon; kind <= dama; kind++) total += kPieceValue[kind] * board.numPiezas[color * 8 + kind];
    return total;
}

CWdl WinDrawLoss(int score, int material) {
    if (IsMateScore(score)) return score > 0 ? CWdl{1000, 0, 0} : CWdl{0, 0, 1000};
    const double x = double(std::clamp(material, kWdlMinMaterial, kFullMaterial)) / kFullMaterial;
    const double a = std::fmax(Cubic(kWdlA, x), kMinA);
    const double b = std::fmax(Cubic(kWdlB, x), kMinB);
    const double s = std::clamp(score, -kWdlScoreBound, kWdlScoreBound);
    const int win = PerMille(WinChance(s, a, b));
    const int loss = PerMille(WinChance(-s, a, b));
    // With a >= 0 the two chances add up to 1 at most, so rounding takes at
    // most one unit too many; the larger one gives it back.
    const int over = win + loss > 1000 ? win + loss - 1000 : 0;
    if (win >= loss) return CWdl{win - over, 1000 - win - loss + over, loss};
    return CWdl{win, 1000 - win - loss + over, loss - over};
}
