#!/usr/bin/env python3
"""Search speed with endgame tables against the same engine without them.

    scripts/tb-nps.py ENGINE TABLES [--movetime MS] [--rounds N] [--set endings|middle|all]

Each position is searched for MS milliseconds (default 2000) by the engine
with SyzygyPath=TABLES and without it, the two in turn, N rounds (default
3); the rate is the nodes per second of the search's last report. Printed:
each position's median ratio (with tables / without) and tbhits, and each
set's median ratio. The endings (5 to 7 pieces, random placements of
common material) reach the 3-4-piece tables only by captures; the middle
game positions are the bench's eighteen after the start position, read
from the engine's bench, which no table touches.
"""
import argparse
import statistics
import subprocess

ENDINGS = [
    "8/4K3/r7/8/8/k7/1R3P2/8 b - - 0 1",  # KRPvKR
    "8/8/8/Q3P2k/K7/4q3/8/8 w - - 0 1",  # KQPvKQ
    "8/1R6/8/5P2/3P4/K5k1/6r1/8 w - - 0 1",  # KRPPvKR
    "8/8/7P/4R3/8/5p2/1K6/5rk1 b - - 0 1",  # KRPvKRP
    "8/8/8/6b1/1B2P1K1/8/4k3/8 w - - 0 1",  # KBPvKB
    "8/3k4/8/7P/N7/6K1/4b3/8 b - - 0 1",  # KNPvKB
    "8/1k6/7r/3Kp3/8/8/8/7Q b - - 0 1",  # KQvKRP
    "8/8/3R4/3r4/8/6k1/K7/1R6 b - - 0 1",  # KRRvKR
    "6K1/8/P7/5p2/1k3P2/8/8/8 b - - 0 1",  # KPPvKP
    "8/8/3K4/7P/P7/6p1/p4P2/3k4 w - - 0 1",  # KPPPvKPP
    "5k2/8/7K/8/6r1/8/7B/2R5 w - - 0 1",  # KRBvKR
    "7k/1K6/8/2q2Q2/8/8/2R5/8 b - - 0 1",  # KQRvKQ
    "7B/1k6/2r5/8/8/1N3K2/7P/8 b - - 0 1",  # KBNPvKR
    "8/3P4/7R/3kr3/7K/7p/3P4/8 b - - 0 1",  # KRPPvKRP
    "8/3P4/8/8/k7/3K1N2/1p6/N7 b - - 0 1",  # KNNPvKP
    "1K6/2P5/8/2q5/3Q4/5P2/7k/8 w - - 0 1",  # KQPPvKQ
    "3n4/1R6/8/K7/8/k2p2P1/8/8 b - - 0 1",  # KRPvKNP
    "8/8/B5n1/8/4p3/4K3/6B1/4k3 b - - 0 1",  # KBBvKNP
    "8/K7/1pP5/7k/8/1P3p2/8/8 w - - 0 1",  # KPPvKPP
    "N7/k1p5/8/8/8/K1b5/1R6/8 w - - 0 1",  # KRNvKBP
]

# The bench's middle games: its positions after the start, up to the first
# endgame. Read from the engine's own bench, which names each position on
# standard error, so that the set cannot drift from the bench's.
BENCH_MIDDLE = range(2, 20)


def bench_middle_games(engine):
    err = subprocess.run([engine, "bench", "1"], capture_output=True, text=True, timeout=120).stderr
    fens = [l.split(": ", 1)[1] for l in err.splitlines() if l.startswith("Position ")]
    return [fens[i - 1] for i in BENCH_MIDDLE]


def search(engine, fen, movetime, tables):
    """The nps and tbhits of the last report of one search in a fresh engine."""
    setup = f"setoption name SyzygyPath value {tables}\n" if tables else ""
    text = f"{setup}ucinewgame\nposition fen {fen}\ngo movetime {movetime}\n"
    out = subprocess.run([engine], input=text, capture_output=True, text=True, timeout=movetime / 1000 + 30).stdout
    last = [l for l in out.splitlines() if l.startswith("info depth ")][-1].split()
    hits = int(last[last.index("tbhits") + 1]) if "tbhits" in last else 0
    return int(last[last.index("nps") + 1]), hits


def main():
    p = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    p.add_argument("engine")
    p.add_argument("tables")
    p.add_argument("--movetime", type=int, default=2000)
    p.add_argument("--rounds", type=int, default=3)
    p.add_argument("--set", choices=["endings", "middle", "all"], default="all")
    a = p.parse_args()
    sets = {"endings": ENDINGS, "middle": bench_middle_games(a.engine)}
    for name in (["endings", "middle"] if a.set == "all" else [a.set]):
        ratios = []
        for fen in sets[name]:
            r, hits = [], []
            for _ in range(a.rounds):
                with_nps, h = search(a.engine, fen, a.movetime, a.tables)
                without_nps, _ = search(a.engine, fen, a.movetime, "")
                r.append(with_nps / without_nps)
                hits.append(h)
            ratios.append(statistics.median(r))
            print(f"{name:8} {statistics.median(r):6.3f}  tbhits {int(statistics.median(hits)):>9}  {fen}", flush=True)
        print(f"{name}: median ratio {statistics.median(ratios):.3f} over {len(ratios)} positions "
              f"(lowest {min(ratios):.3f}, highest {max(ratios):.3f})", flush=True)


if __name__ == "__main__":
    main()
