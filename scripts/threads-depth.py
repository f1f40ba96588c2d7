#!/usr/bin/env python3
"""Time to depth, and node rate, of the engine by the number of threads.

Every search runs in a fresh engine process, driven through UCI as a GUI
drives it: "setoption name Threads value N", "setoption name Hash value H",
"position fen F", "go depth D" (or "go movetime MS"), and the time is taken
from the "go" to the "bestmove". Each search is repeated and the median kept;
the rounds go through every thread count of a position in turn, so that a
change of load on the machine touches each alike.

  scripts/threads-depth.py [options] [FEN ...]

With no FEN the built-in set (--set) is searched: "issue" (the six positions
of the threads issue), "bench" (the middlegames of the bench list) or "all"
(both). A FEN may carry its own depth after a '|': "FEN|12".

  scripts/threads-depth.py --engine build/varnak --depth 13 --threads 1,4,8 --repeat 3
  scripts/threads-depth.py --engine build/varnak --movetime 5000 --threads 1,2,4,8,14 --set issue
  scripts/threads-depth.py --engine old/varnak --engine build/varnak --depth 11 --only qgd8,kid6

Several --engine binaries are interleaved search by search (every engine at
a thread count, then the next count) and shown side by side, A, B, ...: a
change of load on the machine then touches each alike.

The depth table shows, for each position and thread count, the median time
(seconds), and a total per thread count with its share of the first count's
total. The movetime table shows the median total node rate and its ratio to
the first count's. Each search's last report must give the depth asked for:
a shallower answer is marked '!'.
"""
import argparse
import os
import statistics
import subprocess
import sys
import time

ISSUE = [
    ("kiwipete", "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1"),
    ("benoni", "rnbqkb1r/pp1p1ppp/4pn2/2p5/2PP4/5N2/PP2PPPP/RNBQKB1R w KQkq - 0 4"),
    ("qgd8", "r1bq1rk1/pp2bppp/2n1pn2/2pp4/3P4/2PBPN2/PP1N1PPP/R1BQ1RK1 w - - 0 8"),
    ("qgd13", "2r2rk1/pp1bqppp/2n1pn2/3p4/3P4/2NBPN2/PPQ2PPP/2R2RK1 w - - 0 13"),
    ("pawns", "8/5pk1/6p1/8/3P4/5K2/6PP/8 w - - 0 1"),
    ("italian10", "r4rk1/1pp1qppp/p1np1n2/2b1p1B1/2B1P1b1/P1NP1N2/1PP1QPPP/R4RK1 w - - 0 10"),
]

# The middlegames of tools/bench.cpp that are not already above.
BENCH = [
    ("kid6", "rnbq1rk1/ppp1ppbp/3p1np1/8/2PPP3/2N2N2/PP2BPPP/R1BQK2R b KQ - 1 6"),
    ("perft5", "rnbq1k1r/pp1Pbppp/2p5/8/2B5/8/PPP1NnPP/RNBQK2R w KQ - 1 8"),
    ("perft4", "r2q1rk1/pP1p2pp/Q4n2/bbp1p3/Np6/1B3NBn/pPPP1PPP/R3K2R b KQ - 0 1"),
    ("ruylopez13", "r1b2rk1/2q1bppp/p2p1n2/np2p3/3PP3/5N1P/PPBN1PP1/R1BQR1K1 w - - 0 13"),
    ("open14", "3r1rk1/pp3ppp/2n1bq2/2b1p3/4P3/2NB1N2/PPQ2PPP/R4RK1 w - - 0 14"),
    ("kid10", "r1bqr1k1/pp1n1pbp/2pp1np1/4p3/2PPP3/2N1BP2/PP1QN1PP/R3KB1R w KQ - 0 10"),
    ("castled11", "2kr3r/ppp2ppp/2n1bn2/2b1p3/4P3/2N1BN2/PPP1BPPP/2KR3R w - - 0 11"),
    ("fried8", "r1b1k2r/ppppqppp/2n5/2b1P3/2B5/2N2N2/PPP2nPP/R1BQK2R w KQkq - 0 8"),
    ("hedgehog20", "2r2rk1/1b2qppp/p3pn2/1p6/3N4/P1B1P3/1P2QPPP/2RR2K1 b - - 0 20"),
    ("qid9", "r2qk2r/pb1nbppp/1pp1pn2/3p4/2PP4/1PN1PN2/PB2BPPP/R2QK2R w KQkq - 2 9"),
]

SETS = {"issue": ISSUE, "bench": BENCH, "all": ISSUE + BENCH}


class Engine:
    def __init__(self, path):
        self.p = subprocess.Popen([path], stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True, bufsize=1)

    def send(self, line):
        self.p.stdin.write(line + "\n")
        self.p.stdin.flush()

    def until(self, word):
        lines = []
        while True:
            line = self.p.stdout.readline()
            if not line:
                raise RuntimeError("engine ended before '%s'" % word)
            lines.append(line.strip())
            if line.startswith(word):
                return lines

    def close(self):
        try:
            self.send("quit")
            self.p.wait(timeout=10)
        except Exception:
            self.p.kill()


def field(info, name):
    words = info.split()
    for i, w in enumerate(words[:-1]):
        if w == name:
            return words[i + 1]
    return None


def search(engine_path, fen, threads, hash_mb, go, options=()):
    """One search in a fresh process: seconds to the bestmove, its last report's depth, node rate and nodes, the move.

    options: further (name, value) pairs set before the position."""
    e = Engine(engine_path)
    try:
        e.send("uci")
        e.until("uciok")
        e.send("setoption name Threads value %d" % threads)
        e.send("setoption name Hash value %d" % hash_mb)
        for name, value in options:
            e.send("setoption name %s value %s" % (name, value))
        e.send("ucinewgame")
        e.send("position fen " + fen)
        e.send("isready")
        e.until("readyok")
        start = time.monotonic()
        e.send(go)
        lines = e.until("bestmove")
        seconds = time.monotonic() - start
    finally:
        e.close()
    infos = [l for l in lines if l.startswith("info") and " nodes " in l]
    last = infos[-1] if infos else ""
    depth = int(field(last, "depth") or 0)
    nps = int(field(last, "nps") or 0)
    nodes = int(field(last, "nodes") or 0)
    return seconds, depth, nps, lines[-1].split()[1], nodes


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--engine", action="append", help="binary to search with (default build/varnak); several "
                    "are interleaved search by search, and shown side by side as A, B, ...")
    ap.add_argument("--depth", type=int, default=13)
    ap.add_argument("--movetime", type=int, default=0, help="node rate mode: go movetime MS instead of go depth")
    ap.add_argument("--threads", default="1,4,8", help="comma-separated thread counts; the first is the reference")
    ap.add_argument("--hash", type=int, default=64)
    ap.add_argument("--repeat", type=int, default=1, help="runs per search; the median is kept")
    ap.add_argument("--set", default="all", choices=sorted(SETS))
    ap.add_argument("--nodes", action="store_true", help="depth mode: show the median nodes (millions) beside each time")
    ap.add_argument("--only", default="", help="comma-separated names from the set")
    ap.add_argument("fens", nargs="*")
    a = ap.parse_args()
    engines = a.engine or ["build/varnak"]
    counts = [int(t) for t in a.threads.split(",")]
    if a.fens:
        positions = [("fen%d" % (i + 1), f) for i, f in enumerate(a.fens)]
    else:
        positions = SETS[a.set]
        if a.only:
            keep = set(a.only.split(","))
            positions = [p for p in positions if p[0] in keep]
    label = {e: chr(ord("A") + i) for i, e in enumerate(engines)}
    many = len(engines) > 1
    print("# %s, Hash %d, %s, %d run(s) each, load %s" %
          (", ".join("%s=%s" % (label[e], e) for e in engines) if many else engines[0], a.hash,
           "movetime %d" % a.movetime if a.movetime else "depth %d" % a.depth, a.repeat,
           " ".join("%.1f" % x for x in os.getloadavg())), flush=True)
    # Columns: every thread count, and under it every engine.
    cols = [(t, e) for t in counts for e in engines]
    name_of = lambda c: "%d thr%s" % (c[0], " " + label[c[1]] if many else "")
    header = "%-12s" % "position" + "".join("%15s" % name_of(c) for c in cols)
    if a.nodes and not a.movetime:
        header += "   (seconds, nodes)"
    print(header, flush=True)
    totals = {c: 0.0 for c in cols}
    rates = {c: [] for c in cols}
    for name, entry in positions:
        fen, _, own = entry.partition("|")
        depth = int(own) if own else a.depth
        go = "go movetime %d" % a.movetime if a.movetime else "go depth %d" % depth
        runs = {c: [] for c in cols}
        for _ in range(a.repeat):
            for c in cols:
                runs[c].append(search(c[1], fen.strip(), c[0], a.hash, go))
        row = "%-12s" % name
        for c in cols:
            sec = statistics.median(r[0] for r in runs[c])
            short = any(not a.movetime and r[1] < depth for r in runs[c])
            if a.movetime:
                nps = statistics.median(r[2] for r in runs[c])
                rates[c].append(nps)
                row += "%15s" % ("%.2fM" % (nps / 1e6))
            else:
                totals[c] += sec
                cell = "%.2f%s" % (sec, "!" if short else "")
                if a.nodes:
                    cell += " %.1fM" % (statistics.median(r[4] for r in runs[c]) / 1e6)
                row += "%15s" % cell
        print(row, flush=True)
    # Shares and ratios are each engine's own against its first thread count.
    if a.movetime:
        row = "%-12s" % "median"
        for c in cols:
            m = statistics.median(rates[c])
            row += "%15s" % ("%.2fM x%.2f" % (m / 1e6, m / statistics.median(rates[(counts[0], c[1])])))
        print(row)
        row = "%-12s" % "per thread"
        for c in cols:
            row += "%15s" % ("%.2f" % (statistics.median(rates[c]) / statistics.median(rates[(counts[0], c[1])]) / c[0]))
        print(row)
    else:
        print("%-12s" % "total" + "".join("%15.2f" % totals[c] for c in cols))
        print("%-12s" % "share" + "".join("%15.2f" % (totals[c] / totals[(counts[0], c[1])]) for c in cols))
    print("# load at the end %s" % " ".join("%.1f" % x for x in os.getloadavg()))


if __name__ == "__main__":
    sys.exit(main())
