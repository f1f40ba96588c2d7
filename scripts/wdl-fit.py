#!/usr/bin/env python3
"""Fits the engine's win/draw/loss model to its own games.

    scripts/wdl-fit.py [options] GAMES.pgn [MORE.pgn ...]

The games are those of scripts/wdl-games.sh: PGN with the moves in UCI
notation and each engine's score and depth in the comment after its move
("+0.38/10 0.082s", "-M4/12 0.003s"). Every move of the engine (a player
whose name starts with --engine, "varnak" by default) gives one sample: the
score it reported for the position it moved from, the material left on that
position (pawn 1, knight and bishop 3, rook 5, queen 9, both sides) and the
game's result from the engine's side. Mate scores are left out: the engine
reports them as certain wins and losses.

The model, as the engine computes it:

    x        = clamp(material, --min-material, 78) / 78
    a(x)     = a0 + a1 x + a2 x^2 + a3 x^3
    b(x)     = b0 + b1 x + b2 x^2 + b3 x^3
    p(win)   = 1 / (1 + exp(-(s - a) / b))
    p(loss)  = 1 / (1 + exp(-(-s - a) / b))       p(win) at -s
    p(draw)  = 1 - p(win) - p(loss)

fitted by maximum likelihood on the games left after holding out a fifth of
them, whole, at random (--holdout, --seed). The held-out games then measure
the fitted model against one whose a and b ignore the material (constants),
by the log-loss of the results (the mean of -ln p(result) over the held-out
samples), and give the calibration table: predicted and observed rates by
score bucket. --plot writes the same as a PNG. The last lines printed are
the constants to paste into the engine.

Needs numpy and scipy (the fit), and matplotlib for --plot.
"""

import argparse
import math
import random
import re
import sys

import numpy as np
from scipy.optimize import minimize

VALUE = {"p": 1, "n": 3, "b": 3, "r": 5, "q": 9, "k": 0}
FULL_MATERIAL = 78  # the material of the start position
START_FEN = "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w"
# Scores this large are mates beyond the engine's mate report range.
MATE_LIKE_CP = 20000

MOVE = re.compile(r"^([a-h][1-8])([a-h][1-8])([qrbn]?)$")
SCORE = re.compile(r"^([+-]?)(M?)(\d+(?:\.\d+)?)/(\d+)")
TOKEN = re.compile(r"\{([^}]*)\}|(\S+)")
HEADER = re.compile(r'^\[(\w+) "(.*)"\]')


def squares_of_fen(fen):
    """Square name -> piece letter, and the side to move (0 white, 1 black)."""
    fields = fen.split()
    board = {}
    for r, row in enumerate(fields[0].split("/")):
        f = 0
        for ch in row:
            if ch.isdigit():
                f += int(ch)
            else:
                board["abcdefgh"[f] + str(8 - r)] = ch
                f += 1
    return board, 0 if len(fields) < 2 or fields[1] == "w" else 1


def play(board, move):
    """Makes a UCI move on the square map: captures, en passant, castling
    (the king's two-square step) and promotion."""
    m = MOVE.match(move)
    if not m:
        raise ValueError("not a UCI move: " + move)
    frm, to, promo = m.groups()
    piece = board.pop(frm)
    kind = piece.lower()
    if kind == "p" and frm[0] != to[0] and to not in board:
        board.pop(to[0] + frm[1], None)  # en passant
    if kind == "k" and abs(ord(frm[0]) - ord(to[0])) == 2:
        rank = frm[1]
        rook_from, rook_to = ("h", "f") if to[0] == "g" else ("a", "d")
        board[rook_to + rank] = board.pop(rook_from + rank)
    if promo:
        piece = promo.upper() if piece.isupper() else promo
    board[to] = piece


def material(board):
    return sum(VALUE[p.lower()] for p in board.values())


def read_games(path):
    """(headers, [(move, comment or None)]) for every game of a PGN file."""
    headers, text = {}, []

    def finish():
        moves = []
        for comment, word in TOKEN.findall(" ".join(text)):
            if word:
                if MOVE.match(word):
                    moves.append([word, None])
            elif moves:
                moves[-1][1] = comment.strip()
        return headers, moves

    for line in open(path, encoding="utf-8", errors="replace"):
        m = HEADER.match(line)
        if m:
            if text:
                yield finish()
                headers, text = {}, []
            headers[m.group(1)] = m.group(2)
        elif headers:
            text.append(line)
    if headers:
        yield finish()


def samples(paths, engine_prefix):
    """One row per scored engine move: game number, material, score in cp
    (None for a mate), mate sign, result for the mover (1, 0.5, 0).
    Also the counts of games kept and left out, by reason."""
    rows, kept, skipped = [], 0, {}
    game_id = 0
    for path in paths:
        for headers, moves in read_games(path):
            result = headers.get("Result")
            why = None
            if result not in ("1-0", "0-1", "1/2-1/2"):
                why = "unfinished"
            elif headers.get("Termination", "normal") != "normal":
                # time losses, crashes and adjudications say nothing of the position
                why = headers.get("Termination")
            names = [headers.get("White", ""), headers.get("Black", "")]
            ours = [n.startswith(engine_prefix) for n in names]
            if not why and not any(ours):
                why = "no engine game"
            if why:
                skipped[why] = skipped.get(why, 0) + 1
                continue
            white_points = {"1-0": 1.0, "0-1": 0.0, "1/2-1/2": 0.5}[result]
            board, side = squares_of_fen(headers.get("FEN", START_FEN))
            game_id += 1
            kept += 1
            for move, comment in moves:
                if ours[side] and comment:
                    m = SCORE.match(comment)
                    if m:
                        sign = -1 if m.group(1) == "-" else 1
                        points = white_points if side == 0 else 1 - white_points
                        if m.group(2) == "M":
                            rows.append((game_id, material(board), None, sign, points))
                        else:
                            cp = sign * round(float(m.group(3)) * 100)
                            if abs(cp) >= MATE_LIKE_CP:
                                rows.append((game_id, material(board), None, 1 if cp > 0 else -1, points))
                            else:
                                rows.append((game_id, material(board), cp, 0, points))
                play(board, move)
                side ^= 1
    return rows, kept, skipped


class Model:
    """a and b as polynomials of the clamped, scaled material."""

    def __init__(self, degree, min_material, params=None):
        self.degree, self.min_material = degree, min_material
        self.params = np.array(params if params is not None else [150.0] + [0.0] * degree + [60.0] + [0.0] * degree)

    def ab(self, mat, params=None):
        p = self.params if params is None else params
        x = np.clip(mat, self.min_material, FULL_MATERIAL) / FULL_MATERIAL
        n = self.degree + 1
        a = np.polyval(p[:n][::-1], x)
        b = np.polyval(p[n:][::-1], x)
        return a, b

    def probabilities(self, score, mat, params=None):
        a, b = self.ab(mat, params)
        b = np.maximum(b, 1e-3)
        win = 1 / (1 + np.exp(-(score - a) / b))
        loss = 1 / (1 + np.exp(-(-score - a) / b))
        draw = np.clip(1 - win - loss, 0, 1)
        return win, draw, loss

    def log_loss(self, score, mat, points, params=None):
        win, draw, loss = self.probabilities(score, mat, params)
        p = np.where(points == 1, win, np.where(points == 0, loss, draw))
        return float(-np.mean(np.log(np.maximum(p, 1e-12))))

    def fit(self, score, mat, points):
        result = minimize(lambda p: self.log_loss(score, mat, points, p), self.params, method="Nelder-Mead",
                          options={"maxiter": 40000, "maxfev": 40000, "xatol": 1e-4, "fatol": 1e-9})
        result = minimize(lambda p: self.log_loss(score, mat, points, p), result.x, method="BFGS")
        self.params = result.x
        return self


def bucket_edges():
    inner = [-400, -300, -200, -150, -100, -70, -40, -15, 15, 40, 70, 100, 150, 200, 300, 400]
    return [-math.inf] + inner + [math.inf]


def calibration(model, score, mat, points):
    """Rows of (low, high, n, mean score, predicted w d l, observed w d l)."""
    win, draw, loss = model.probabilities(score, mat)
    edges = bucket_edges()
    rows = []
    for lo, hi in zip(edges[:-1], edges[1:]):
        sel = (score >= lo) & (score < hi)
        n = int(sel.sum())
        if n == 0:
            continue
        obs = [float(np.mean(points[sel] == v)) for v in (1, 0.5, 0)]
        pred = [float(np.mean(v[sel])) for v in (win, draw, loss)]
        rows.append((lo, hi, n, float(np.mean(score[sel])), pred, obs))
    return rows


def game_bootstrap(score, points, games, reps=400, seed=1):
    """95 % intervals of the observed win, draw and loss rates of every
    score bucket, from resampling whole games: the moves of one game share
    its result, so the samples are not independent and binomial bars would
    be too narrow. Rows as calibration()'s (empty buckets left out), each
    three (low, high) pairs."""
    edges = bucket_edges()
    bucket = np.searchsorted(edges, score, side="right") - 1
    ids, game = np.unique(games, return_inverse=True)
    counts = np.zeros((len(ids), len(edges) - 1, 3))
    for k, v in enumerate((1, 0.5, 0)):
        np.add.at(counts[:, :, k], (game, bucket), points == v)
    rng = np.random.default_rng(seed)
    rates = []
    for _ in range(reps):
        weight = np.bincount(rng.integers(0, len(ids), len(ids)), minlength=len(ids)).astype(float)
        total = np.einsum("g,gbk->bk", weight, counts)
        rates.append(total / np.maximum(total.sum(axis=1, keepdims=True), 1))
    low, high = np.percentile(rates, [2.5, 97.5], axis=0)
    present = counts.sum(axis=(0, 2)) > 0
    return [[(low[b, k], high[b, k]) for k in range(3)] for b in range(len(edges) - 1) if present[b]]


def bucket_name(lo, hi):
    if lo == -math.inf:
        return "< %d" % hi
    if hi == math.inf:
        return ">= %d" % lo
    return "%d to %d" % (lo, hi - 1)


def plot(path, model, flat, score, mat, points, games, rows, title):
    import matplotlib
    matplotlib.use("Agg")
    import matplotlib.pyplot as plt

    fig, axes = plt.subplots(1, 2, figsize=(12, 4.8))
    ax = axes[0]
    x = [r[3] for r in rows]
    intervals = game_bootstrap(score, points, games)
    colours = {"win": "tab:green", "draw": "tab:grey", "loss": "tab:red"}
    for k, name in enumerate(("win", "draw", "loss")):
        ax.plot(x, [r[4][k] for r in rows], "-", color=colours[name], label=name + " predicted")
        # 95 % intervals of the observed rates, resampling whole games
        err = [[max(r[5][k] - band[k][0], 0) for r, band in zip(rows, intervals)],
               [max(band[k][1] - r[5][k], 0) for r, band in zip(rows, intervals)]]
        ax.errorbar(x, [r[5][k] for r in rows], yerr=err, fmt="o", markersize=4, capsize=2,
                    color=colours[name], label=name + " observed")
    ax.set_xlim(-600, 600)
    ax.set_xlabel("reported score (cp), mean of the bucket (the end buckets lie beyond the axis)")
    ax.set_ylabel("rate")
    ax.set_title("held-out games by score bucket (bars: 95 %, games resampled)")
    ax.legend(fontsize=8, loc="center left")
    ax.grid(alpha=0.3)

    ax = axes[1]
    bands = [(0, 30, "material < 30"), (30, 55, "30 to 54"), (55, 79, "55 to 78")]
    shades = ["tab:purple", "tab:orange", "tab:blue"]
    grid = np.linspace(-600, 600, 241)
    edges = np.arange(-600, 601, 50)
    for (lo, hi, label), colour in zip(bands, shades):
        sel = (mat >= lo) & (mat < hi)
        if sel.sum() == 0:
            continue
        centre, rate = [], []
        for e0, e1 in zip(edges[:-1], edges[1:]):
            s = sel & (score >= e0) & (score < e1)
            if s.sum() >= 30:
                centre.append(float(np.mean(score[s])))
                rate.append(float(np.mean(points[s] == 1)))
        typical = float(np.median(mat[sel]))
        ax.plot(grid, model.probabilities(grid, np.full_like(grid, typical))[0], "-", color=colour,
                label="%s: model at %d" % (label, typical))
        ax.plot(centre, rate, "o", color=colour, markersize=4)
    ax.plot(grid, flat.probabilities(grid, np.full_like(grid, 40))[0], "--", color="black",
            label="score-only model")
    ax.set_xlabel("reported score (cp)")
    ax.set_ylabel("win rate")
    ax.set_title("win rate by material left (points observed, lines the model)")
    ax.legend(fontsize=8, loc="upper left")
    ax.grid(alpha=0.3)
    fig.suptitle(title, fontsize=10)
    fig.tight_layout()
    fig.savefig(path, dpi=100)


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    ap.add_argument("pgn", nargs="+")
    ap.add_argument("--engine", default="varnak", help="prefix of the engine's player names")
    ap.add_argument("--holdout", type=float, default=0.2, help="share of games kept out of the fit")
    ap.add_argument("--seed", type=int, default=1, help="which games are held out")
    ap.add_argument("--degree", type=int, default=3, help="degree of the polynomials in the material")
    ap.add_argument("--min-material", type=int, default=10, help="the material below which x stays the same")
    ap.add_argument("--plot", help="PNG to draw the calibration to")
    ap.add_argument("--title", default="", help="the plot's title")
    args = ap.parse_args()

    rows, kept, skipped = samples(args.pgn, args.engine)
    games = sorted({r[0] for r in rows})
    rng = random.Random(args.seed)
    held = set(rng.sample(games, round(len(games) * args.holdout)))
    scored = [r for r in rows if r[2] is not None]
    mates = [r for r in rows if r[2] is None]

    def arrays(sel):
        return (np.array([r[2] for r in sel], float), np.array([r[1] for r in sel], float),
                np.array([r[4] for r in sel], float))

    train = arrays([r for r in scored if r[0] not in held])
    test = arrays([r for r in scored if r[0] in held])
    test_games = np.array([r[0] for r in scored if r[0] in held])
    print("games kept %d (%d held out), left out: %s" % (kept, len(held), skipped or "none"))
    print("samples: %d scored (%d in the fit, %d held out), %d mate scores" %
          (len(scored), len(train[0]), len(test[0]), len(mates)))
    right = sum(1 for r in mates if (r[3] > 0 and r[4] == 1) or (r[3] < 0 and r[4] == 0))
    if mates:
        print("mate scores whose side won as the score said: %d of %d (%.1f %%)" %
              (right, len(mates), 100.0 * right / len(mates)))
    outcome = [float(np.mean(train[2] == v)) for v in (1, 0.5, 0)]
    print("results in the fit: win %.3f draw %.3f loss %.3f" % tuple(outcome))
    print("results held out:   win %.3f draw %.3f loss %.3f" % tuple(float(np.mean(test[2] == v)) for v in (1, 0.5, 0)))

    flat = Model(0, args.min_material).fit(*train)
    models = {0: flat}
    for degree in range(1, args.degree + 1):
        models[degree] = Model(degree, args.min_material, list(models[degree - 1].params[:degree]) + [0.0] +
                               list(models[degree - 1].params[degree:]) + [0.0]).fit(*train)
    model = models[args.degree]
    base = -sum(math.log(max(p, 1e-12)) * np.mean(test[2] == v) for p, v in zip(outcome, (1, 0.5, 0)))

    print()
    print("log-loss of the results on the held-out games (mean -ln p, lower is better):")
    print("  %-40s %.4f" % ("the overall rates of the fit, no score", base))
    for degree, m in models.items():
        name = "score only (a, b constant)" if degree == 0 else "material-aware, degree %d" % degree
        print("  %-40s %.4f   (in the fit: %.4f)" % (name, m.log_loss(*test), m.log_loss(*train)))

    print()
    print("calibration on the held-out games, the degree-%d model (predicted / observed):" % args.degree)
    print("  %-12s %7s %7s   %-13s %-13s %-13s" % ("score (cp)", "n", "mean", "win", "draw", "loss"))
    table = calibration(model, *test)
    for lo, hi, n, mean, pred, obs in table:
        print("  %-12s %7d %7.0f   %.3f / %.3f   %.3f / %.3f   %.3f / %.3f" %
              (bucket_name(lo, hi), n, mean, pred[0], obs[0], pred[1], obs[1], pred[2], obs[2]))
    print()
    print("calibration on the held-out games, score only:")
    for lo, hi, n, mean, pred, obs in calibration(flat, *test):
        print("  %-12s %7d %7.0f   %.3f / %.3f   %.3f / %.3f   %.3f / %.3f" %
              (bucket_name(lo, hi), n, mean, pred[0], obs[0], pred[1], obs[1], pred[2], obs[2]))

    a, b = model.ab(np.array([args.min_material, 30, 50, FULL_MATERIAL], float))
    print()
    print("a and b at material %d, 30, 50, 78: a %s  b %s" % (args.min_material, np.round(a, 1), np.round(b, 1)))
    if np.any(model.ab(np.arange(args.min_material, FULL_MATERIAL + 1, dtype=float))[0] < 0):
        print("warning: a < 0 somewhere: the draw chance would be negative there")
    n = args.degree + 1
    print()
    print("// fitted constants (x = clamp(material, %d, %d) / %d)" % (args.min_material, FULL_MATERIAL, FULL_MATERIAL))
    print("const double kWdlA[] = {%s};" % ", ".join("%.4f" % v for v in model.params[:n]))
    print("const double kWdlB[] = {%s};" % ", ".join("%.4f" % v for v in model.params[n:]))
    # The odds of the constants as printed, at a few points, for the engine's
    # test of its model: per mille rounded half up, as the engine rounds;
    # points too near a rounding tie to be sure of are marked.
    printed = Model(args.degree, args.min_material, [round(v, 4) for v in model.params])
    print("// model values: {score, material, {win, draw, loss}}")
    for score, mat in [(0, 78), (35, 78), (-120, 64), (150, 50), (100, 40), (250, 24), (-60, 12), (80, 3), (400, 78)]:
        win, _, loss = (float(v[0]) * 1000 for v in printed.probabilities(np.array([score], float),
                                                                          np.array([mat], float)))
        w, l = math.floor(win + 0.5), math.floor(loss + 0.5)
        near_tie = min(abs(v - math.floor(v) - 0.5) for v in (win, loss)) < 0.01
        print("{%d, %d, {%d, %d, %d}},%s" % (score, mat, w, 1000 - w - l, l, "  // near a tie" if near_tie else ""))

    if args.plot:
        plot(args.plot, model, flat, *test, test_games, table, args.title)
        print("plot: " + args.plot)


if __name__ == "__main__":
    sys.exit(main())
