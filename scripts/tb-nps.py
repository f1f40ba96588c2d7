#!/usr/bin/env python3
"""Search speed with endgame tables against the same engine without them.

    scripts/tb-nps.py ENGINE TABLES [--movetime MS] [--rounds N] [--set endings|middle|all]

Each position is searched for MS milliseconds (default 2000) by the engine
with SyzygyPath=TABLES and without it, the two in turn, N rounds (default
3); the rate is the nodes per second of the search's last report. Printed:
each position's median ratio (with tables / without) and tbhits, and each
set's median ratio. The endings (5 to 7 pieces, random placements of
common material) reach the 3-4-piece tables only by captures; the middle
game positions are the bench's first eighteen, which no table touches.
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

MIDDLE = [
    "rnbqkbnr/pp1ppppp/8/2p5/4P3/8/PPPP1PPP/RNBQKBNR w KQkq c6 0 2",
    "r1bqkbnr/pppp1ppp/2n5/1B2p3/4P3/5N2/PPPP1PPP/RNBQK2R b KQkq - 3 3",
    "rnbqkb1r/ppp2ppp/4pn2/3p4/2PP4/2N5/PP2PPPP/R1BQKBNR w KQkq - 2 4",
    "rnbq1rk1/ppp1ppbp/3p1np1/8/2PPP3/2N2N2/PP2BPPP/R1BQK2R b KQ - 1 6",
    "r1bqk1nr/pppp1ppp/2n5/2b1p3/2B1P3/5N2/PPPP1PPP/RNBQK2R w KQkq - 4 4",
    "rnbqkbnr/ppp1p1pp/8/3pPp2/8/8/PPPP1PPP/RNBQKBNR w KQkq f6 0 3",
    "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1",
    "r4rk1/1pp1qppp/p1np1n2/2b1p1B1/2B1P1b1/P1NP1N2/1PP1QPPP/R4RK1 w - - 0 10",
    "rnbq1k1r/pp1Pbppp/2p5/8/2B5/8/PPP1NnPP/RNBQK2R w KQ - 1 8",
    "r2q1rk1/pP1p2pp/Q4n2/bbp1p3/Np6/1B3NBn/pPPP1PPP/R3K2R b KQ - 0 1",
    "r1b2rk1/2q1bppp/p2p1n2/np2p3/3PP3/5N1P/PPBN1PP1/R1BQR1K1 w - - 0 13",
    "3r1rk1/pp3ppp/2n1bq2/2b1p3/4P3/2NB1N2/PPQ2PPP/R4RK1 w - - 0 14",
    "r1bqr1k1/pp1n1pbp/2pp1np1/4p3/2PPP3/2N1BP2/PP1QN1PP/R3KB1R w KQ - 0 10",
    "2kr3r/ppp2ppp/2n1bn2/2b1p3/4P3/2N1BN2/PPP1BPPP/2KR3R w - - 0 11",
    "r1bqkb1r/pppp1ppp/2n2n2/4p2Q/2B1P3/8/PPPP1PPP/RNB1K1NR w KQkq - 4 4",
    "r1b1k2r/ppppqppp/2n5/2b1P3/2B5/2N2N2/PPP2nPP/R1BQK2R w KQkq - 0 8",
    "2r2rk1/1b2qppp/p3pn2/1p6/3N4/P1B1P3/1P2QPPP/2RR2K1 b - - 0 20",
    "r2qk2r/pb1nbppp/1pp1pn2/3p4/2PP4/1PN1PN2/PB2BPPP/R2QK2R w KQkq - 2 9",
]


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
    sets = {"endings": ENDINGS, "middle": MIDDLE}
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
