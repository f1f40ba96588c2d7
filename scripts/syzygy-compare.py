#!/usr/bin/env python3
"""Holds `varnak probe --lines` against python-chess's prober on random
positions of every ending in a folder of tables.

    PYTHONPATH=path/to/python-chess scripts/syzygy-compare.py VARNAK TABLES [N]

N random legal positions (default 200) of each ending whose WDL and DTZ
tables are both in TABLES, either side the stronger, either side to move.
Prints each disagreement and a count; exits 1 when there was one.
"""
import os
import random
import subprocess
import sys

import chess
import chess.syzygy

LETTERS = {"K": chess.KING, "Q": chess.QUEEN, "R": chess.ROOK, "B": chess.BISHOP, "N": chess.KNIGHT, "P": chess.PAWN}


def random_position(rng, white, black):
    while True:
        board = chess.Board(None)
        squares = rng.sample(range(64), len(white) + len(black))
        ok = True
        for colour, side in ((chess.WHITE, white), (chess.BLACK, black)):
            for letter in side:
                sq = squares.pop()
                if letter == "P" and chess.square_rank(sq) in (0, 7):
                    ok = False
                board.set_piece_at(sq, chess.Piece(LETTERS[letter], colour))
        board.turn = rng.choice([chess.WHITE, chess.BLACK])
        if ok and board.is_valid():
            return board


def main():
    varnak, tables = sys.argv[1], sys.argv[2]
    per = int(sys.argv[3]) if len(sys.argv) > 3 else 200
    rng = random.Random(1)
    names = sorted(f[:-5] for f in os.listdir(tables) if f.endswith(".rtbw") and os.path.exists(os.path.join(tables, f[:-5] + ".rtbz")))
    boards = []
    for name in names:
        w, b = name.split("v")
        for _ in range(per):
            if rng.random() < 0.5:
                boards.append(random_position(rng, w, b))
            else:
                boards.append(random_position(rng, b, w))
    text = "".join(board.fen() + "\n" for board in boards)
    out = subprocess.run([varnak, "probe", "--path", tables, "--lines"], input=text, capture_output=True, text=True, check=True).stdout.split("\n")
    bad = 0
    with chess.syzygy.open_tablebase(tables) as tb:
        for board, line in zip(boards, out):
            want = "%d %d" % (tb.probe_wdl(board), tb.probe_dtz(board))
            if line != want:
                bad += 1
                print("%s: varnak %s, python-chess %s" % (board.fen(), line, want))
    print("%d positions, %d disagree" % (len(boards), bad))
    sys.exit(1 if bad else 0)


main()
