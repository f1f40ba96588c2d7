#!/usr/bin/env python3
"""What several root lines cost: time to depth by MultiPV, for several engines.

Every search runs in a fresh engine process on one thread, driven through
UCI as threads-depth.py drives it ("setoption name MultiPV value N", then
"go depth D"); the time is taken from the "go" to the "bestmove". The rounds
go through every engine and every MultiPV count of a position in turn, so
that a change of load on the machine touches each alike; each search is
repeated and the median kept.

  scripts/multipv-depth.py [options] [FEN ...]
  scripts/multipv-depth.py --engine build/varnak --engine /usr/games/stockfish \\
      --engine /usr/games/ethereal-chess --depth 12 --multipv 1,3,5 --repeat 3

For each engine the table shows the median seconds at every MultiPV count
and each count's ratio to the first one's, per position; under it the
ratio of the total times, the geometric mean of the positions' ratios and
the largest. A search whose last report is shallower than the depth asked
for is marked '!'. --nodes adds the same table for the nodes of the last
report (medians too): on one thread a search repeats its tree, so these
ratios do not move with the load on the machine as the times do.
"""
import argparse
import importlib.util
import math
import os
import statistics
import sys

_here = os.path.dirname(os.path.abspath(__file__))
_source = importlib.util.spec_from_file_location("threads_depth", os.path.join(_here, "threads-depth.py"))
threads_depth = importlib.util.module_from_spec(_source)
_source.loader.exec_module(threads_depth)

# Middle games, quiet and tactical, from threads-depth.py's sets.
_known = dict(threads_depth.ISSUE + threads_depth.BENCH)
MIDDLEGAMES = [(n, _known[n]) for n in ("kiwipete", "benoni", "qgd8", "qgd13", "italian10", "ruylopez13")]


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--engine", action="append", help="binary (default build/varnak); several are interleaved")
    ap.add_argument("--depth", type=int, default=12)
    ap.add_argument("--multipv", default="1,3,5", help="comma-separated counts; the first is the reference")
    ap.add_argument("--hash", type=int, default=64)
    ap.add_argument("--repeat", type=int, default=3, help="runs per search; the median is kept")
    ap.add_argument("--only", default="", help="comma-separated names from the set")
    ap.add_argument("--nodes", action="store_true", help="also the tables of nodes")
    ap.add_argument("fens", nargs="*")
    a = ap.parse_args()
    engines = a.engine or ["build/varnak"]
    counts = [int(m) for m in a.multipv.split(",")]
    if a.fens:
        positions = [("fen%d" % (i + 1), f) for i, f in enumerate(a.fens)]
    else:
        positions = MIDDLEGAMES
        if a.only:
            keep = set(a.only.split(","))
            positions = [p for p in positions if p[0] in keep]
    label = {e: os.path.basename(e) for e in engines}
    print("# %s; depth %d, Hash %d, one thread, %d run(s) each, load %s" %
          (", ".join(engines), a.depth, a.hash, a.repeat, " ".join("%.1f" % x for x in os.getloadavg())), flush=True)
    go = "go depth %d" % a.depth
    times = {(e, m): [] for e in engines for m in counts}  # per position, in order
    nodes = {(e, m): [] for e in engines for m in counts}
    rows = []
    for name, fen in positions:
        runs = {(e, m): [] for e in engines for m in counts}
        for _ in range(a.repeat):
            for e in engines:
                for m in counts:
                    runs[(e, m)].append(threads_depth.search(e, fen, 1, a.hash, go, [("MultiPV", m)]))
        row = {}
        for e in engines:
            for m in counts:
                rs = runs[(e, m)]
                sec = statistics.median(r[0] for r in rs)
                times[(e, m)].append(sec)
                nodes[(e, m)].append(statistics.median(r[4] for r in rs))
                row[(e, m)] = "%.2f%s" % (sec, "!" if any(r[1] < a.depth for r in rs) else "")
        rows.append((name, row))
        print("# %s done" % name, file=sys.stderr, flush=True)

    for what, values, cell in (("seconds", times, "%.2f"), ("nodes (millions)", nodes, None)):
        if values is nodes and not a.nodes:
            continue
        for e in engines:
            print()
            print("## %s, %s" % (label[e], what))
            head = "%-12s" % "position" + "".join("%10s" % ("mpv %d" % m) for m in counts)
            head += "".join("%10s" % ("x%d" % m) for m in counts[1:])
            print(head)
            for i, (name, row) in enumerate(rows):
                base = values[(e, counts[0])][i]
                shown = [row[(e, m)] if cell else "%.2f" % (values[(e, m)][i] / 1e6) for m in counts]
                line = "%-12s" % name + "".join("%10s" % x for x in shown)
                line += "".join("%10.2f" % (values[(e, m)][i] / base) for m in counts[1:])
                print(line)
            total = {m: sum(values[(e, m)]) for m in counts}
            scale = 1.0 if cell else 1e6
            print("%-12s" % "total" + "".join("%10.2f" % (total[m] / scale) for m in counts) +
                  "".join("%10.2f" % (total[m] / total[counts[0]]) for m in counts[1:]))
            ratios = {m: [t / b for t, b in zip(values[(e, m)], values[(e, counts[0])])] for m in counts[1:]}
            print("%-12s" % "geo. mean" + " " * 10 * len(counts) +
                  "".join("%10.2f" % math.exp(statistics.mean(math.log(r) for r in ratios[m])) for m in counts[1:]))
            print("%-12s" % "largest" + " " * 10 * len(counts) + "".join("%10.2f" % max(ratios[m]) for m in counts[1:]))

        print()
        print("## %s: ratios to MultiPV %d, side by side (total / geometric mean / largest)" % (what, counts[0]))
        print("%-16s" % "engine" + "".join("%22s" % ("MultiPV %d" % m) for m in counts[1:]))
        for e in engines:
            cells = []
            for m in counts[1:]:
                r = [t / b for t, b in zip(values[(e, m)], values[(e, counts[0])])]
                cells.append("%.2f / %.2f / %.2f" % (sum(values[(e, m)]) / sum(values[(e, counts[0])]),
                                                    math.exp(statistics.mean(math.log(x) for x in r)), max(r)))
            print("%-16s" % label[e] + "".join("%22s" % c for c in cells))
    print("# load at the end %s" % " ".join("%.1f" % x for x in os.getloadavg()))


if __name__ == "__main__":
    sys.exit(main())
