#!/usr/bin/env python3
"""Checks an engine's reports and answers with several root lines.

Needs python-chess (pip install chess, or PYTHONPATH pointing at a copy).
Drives the engine through UCI in fresh processes, with Ponder on, over 62
positions (the bench list of tools/bench.cpp and seeded random games), each
searched under a limit from a mixed list (depth, nodes, movetime) and once
more as "go infinite" stopped after 20 to 500 ms, at every MultiPV and
Threads count asked for. Every search is checked for:

  lines    every report belongs to a whole iteration: the reports come in
           blocks "multipv 1" .. "multipv N" of one depth, N = the smaller of
           MultiPV and the legal moves, each with a legal line and another
           first move, and the last block comes right before the answer
  answer   the answer is the first move of the last "multipv 1" line, and the
           ponder move its second (none when the line has one move)
  finished a position without a legal move reports once, at depth 0, and
           answers "bestmove 0000"

and, with --analyse, python-chess's analyse(..., multipv=N) at depth 1 and
at 50 nodes must return N entries (fewer only with fewer legal moves).

  scripts/multipv-check.py [--engine build/varnak] [--multipv 3,5] [--threads 1,2]
                           [--jobs 3] [--analyse] [--verbose]

Prints the counts of each check per setting, and every fault; exits 1 if
there was one.
"""
import argparse
import os
import random
import re
import subprocess
import sys
import time
from concurrent.futures import ThreadPoolExecutor

import chess
import chess.engine

HERE = os.path.dirname(os.path.abspath(__file__))
POSITIONS = 62
LIMITS = ["depth 1", "depth 2", "depth 4", "depth 7", "nodes 50", "nodes 2500", "nodes 20000", "nodes 200000",
          "movetime 30", "movetime 150", "depth 10", "movetime 400"]
STOPS_MS = [20, 35, 50, 80, 120, 180, 250, 330, 420, 500]


def positions():
    """The bench list's FENs, then seeded random games of 8 to 40 plies (never one that has ended), 62 in all."""
    text = open(os.path.join(HERE, "..", "tools", "bench.cpp")).read()
    fens = re.findall(r'^\s*"([^"]+/[^"]+ [wb] [^"]*)",\s*$', text, re.M)
    rng = random.Random(29)
    while len(fens) < POSITIONS:
        b = chess.Board()
        for _ in range(rng.randint(8, 40)):
            moves = list(b.legal_moves)
            if not moves:
                break
            b.push(rng.choice(moves))
        if not b.is_game_over():
            fens.append(b.fen())
    return fens


def run(engine, fen, multipv, threads, go, stop_ms):
    """One search in a fresh process: its output lines up to and with the answer."""
    p = subprocess.Popen([engine], stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True, bufsize=1)
    cmd = ("setoption name Ponder value true\nsetoption name Threads value %d\nsetoption name MultiPV value %d\n"
           "position fen %s\nisready\n" % (threads, multipv, fen))
    p.stdin.write(cmd)
    p.stdin.flush()
    while not p.stdout.readline().startswith("readyok"):
        pass
    p.stdin.write(go + "\n")
    p.stdin.flush()
    if stop_ms:
        time.sleep(stop_ms / 1000.0)
        p.stdin.write("stop\n")
        p.stdin.flush()
    lines = []
    for line in p.stdout:
        lines.append(line.strip())
        if line.startswith("bestmove"):
            break
    p.stdin.write("quit\n")
    p.stdin.close()
    p.wait(timeout=30)
    return lines


def field(words, name):
    return words[words.index(name) + 1] if name in words else None


def check(fen, multipv, lines):
    """The faults of one search's output, as text; [] when it is right."""
    board = chess.Board(fen)
    legal = board.legal_moves.count()
    want = min(multipv, legal)
    faults = []
    reports = [l.split() for l in lines if l.startswith("info") and " score " in l]
    answer = lines[-1].split() if lines and lines[-1].startswith("bestmove") else []
    if not answer:
        return ["no answer"]
    if legal == 0:
        if len(reports) != 1 or field(reports[0], "depth") != "0":
            faults.append("finished: %d reports, depths %s" % (len(reports), [field(r, "depth") for r in reports]))
        if answer[1:] != ["0000"]:
            faults.append("finished: answered %s" % " ".join(answer))
        return faults
    if not reports:
        return ["no report"]
    # Blocks of one iteration: multipv 1 .. want, one depth.
    block = []
    for i, r in enumerate(reports):
        k = field(r, "multipv")
        if k is None:
            faults.append("report without multipv: %s" % " ".join(r))
            continue
        k = int(k)
        if k == 1:
            if block and len(block) != want:
                faults.append("iteration of %d lines, not %d, at depth %s" % (len(block), want, field(block[0], "depth")))
            block = []
        if k != len(block) + 1:
            faults.append("multipv %d after %d lines" % (k, len(block)))
        if block and field(r, "depth") != field(block[0], "depth"):
            faults.append("lines of depths %s and %s in one block" % (field(block[0], "depth"), field(r, "depth")))
        pv = r[r.index("pv") + 1:] if "pv" in r else []
        b = board.copy()
        for m in pv:
            try:
                b.push_uci(m)
            except ValueError:
                faults.append("illegal line: %s" % " ".join(pv))
                break
        if pv and any(pv[0] == field(x, "pv") for x in block):
            faults.append("two lines start with %s" % pv[0])
        block.append(r)
    # The report before the answer: a whole iteration.
    if len(block) != want:
        faults.append("last iteration of %d lines, not %d" % (len(block), want))
    firsts = [r for r in reports if field(r, "multipv") == "1"]
    if firsts:
        line1 = firsts[-1]
        pv = line1[line1.index("pv") + 1:] if "pv" in line1 else []
        if not pv or answer[1] != pv[0]:
            faults.append("answer %s, line 1 %s" % (answer[1], " ".join(pv[:2])))
        expected_ponder = pv[1] if len(pv) > 1 else None
        ponder = field(answer, "ponder")
        if pv and answer[1] == pv[0] and ponder != expected_ponder:
            faults.append("ponder %s, line 1 %s" % (ponder, " ".join(pv[:2])))
    return faults


def analyse_check(engine, fens, multipv):
    faults = []
    with chess.engine.SimpleEngine.popen_uci(engine) as e:
        for fen in fens:
            board = chess.Board(fen)
            want = min(multipv, board.legal_moves.count())
            if want == 0:
                continue
            for limit in (chess.engine.Limit(depth=1), chess.engine.Limit(nodes=50)):
                infos = e.analyse(board, limit, multipv=multipv)
                if len(infos) != want or any("pv" not in i for i in infos):
                    faults.append("%s %s: analyse gave %d entries, not %d" % (fen, limit, len(infos), want))
    return faults


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--engine", default=os.path.join(HERE, "..", "build", "varnak"))
    ap.add_argument("--multipv", default="3,5")
    ap.add_argument("--threads", default="1,2")
    ap.add_argument("--jobs", type=int, default=3, help="searches at once")
    ap.add_argument("--analyse", action="store_true")
    ap.add_argument("--verbose", action="store_true", help="print each faulty search's output")
    a = ap.parse_args()
    fens = positions()
    print("# %s: %d positions, load %s" % (a.engine, len(fens), " ".join("%.1f" % x for x in os.getloadavg())))
    bad = 0
    for threads in [int(t) for t in a.threads.split(",")]:
        for multipv in [int(m) for m in a.multipv.split(",")]:
            for kind in ("limits", "stops"):
                jobs = []
                for i, fen in enumerate(fens):
                    if kind == "limits":
                        jobs.append((fen, LIMITS[i % len(LIMITS)], "go " + LIMITS[i % len(LIMITS)], 0))
                    else:
                        ms = STOPS_MS[i % len(STOPS_MS)]
                        jobs.append((fen, "stop after %d ms" % ms, "go infinite", ms))
                with ThreadPoolExecutor(a.jobs) as pool:
                    outs = list(pool.map(lambda j: run(a.engine, j[0], multipv, threads, j[2], j[3]), jobs))
                faulty = 0
                for (fen, what, _, _), out in zip(jobs, outs):
                    faults = check(fen, multipv, out)
                    if faults:
                        faulty += 1
                        print("FAULT Threads %d MultiPV %d %s, %s: %s" % (threads, multipv, what, fen, "; ".join(faults[:4])))
                        if a.verbose:
                            print("\n".join("    " + l for l in out))
                print("Threads %d MultiPV %d %-6s: %d of %d searches right" % (threads, multipv, kind, len(jobs) - faulty,
                                                                         len(jobs)), flush=True)
                bad += faulty
    if a.analyse:
        for multipv in [int(m) for m in a.multipv.split(",")]:
            faults = analyse_check(a.engine, fens, multipv)
            for f in faults:
                print("FAULT analyse MultiPV %d %s" % (multipv, f))
            print("analyse MultiPV %d: %d faults over %d positions at depth 1 and 50 nodes" % (multipv, len(faults),
                                                                                               len(fens)))
            bad += len(faults)
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main())
