#!/usr/bin/env python3
"""Openings for endgame matches, picked from Syzygy tables with python-chess.

    PYTHONPATH=path/to/python-chess scripts/tb-positions.py TABLES won|drawn N [SEED] > positions.epd

won: N positions the side to move wins, with a distance to zeroing (DTZ) of
at least 20, from KBNvK, KQvKR, KRvKP, KBBvK, KQvKN and KQvKB. drawn: N
positions the side to move holds to a draw but can lose (at least one of
its moves loses), from KRvKB, KQvKR, KRvKR, KRvKP, KRvKN and KQvKQ, the
side to move being the one that would lose. Pieces are placed at random
(no side in check, no pawn on its last ranks, no capture at once). Every
position is written with white to move (colours exchanged where black
was), so that in a match the engine that plays white is always the side
the set is about; each EPD line carries the ending and the DTZ.
"""
import random
import sys

import chess
import chess.syzygy

WON = [("KBNvK", 25), ("KQvKR", 25), ("KRvKP", 25), ("KBBvK", 10), ("KQvKN", 8), ("KQvKB", 7)]
# The first side is the one that could win; the side to move is the other.
DRAWN = [("KRvKB", 25), ("KQvKR", 15), ("KRvKR", 15), ("KRvKP", 20), ("KRvKN", 15), ("KQvKQ", 10)]
MIN_DTZ = 20


def place(ending, rng, mover_white):
    white, black = ending.split("v")
    while True:
        board = chess.Board(None)
        squares = rng.sample(range(64), len(white) + len(black))
        ok = True
        for i, p in enumerate(white + black):
            colour = i < len(white)
            if p == "P" and chess.square_rank(squares[i]) in (0, 7):
                ok = False
            board.set_piece_at(squares[i], chess.Piece.from_symbol(p if colour else p.lower()))
        board.turn = mover_white
        if not ok or not board.is_valid() or board.is_check() or board.is_game_over():
            continue
        if any(board.is_capture(m) for m in board.legal_moves):
            continue
        return board


def pick(tables, kind, ending, count, rng):
    found = []
    while len(found) < count:
        # won: the stronger side (white in the name) moves; drawn: the weaker.
        board = place(ending, rng, rng.random() < 0.5)
        stronger_moves = (board.turn == chess.WHITE)
        if kind == "won":
            if not stronger_moves or tables.probe_wdl(board) != 2:
                continue
            dtz = tables.probe_dtz(board)
            if dtz < MIN_DTZ:
                continue
        else:
            if stronger_moves and ending.split("v")[0] != ending.split("v")[1]:
                continue
            if tables.probe_wdl(board) != 0:
                continue
            losing = 0
            for m in board.legal_moves:
                board.push(m)
                losing += tables.probe_wdl(board) == 2
                board.pop()
            if losing == 0:
                continue
            dtz = 0
        if board.turn == chess.BLACK:
            board = board.mirror()
        found.append((board, ending, dtz))
    return found


def main():
    if len(sys.argv) < 4 or sys.argv[2] not in ("won", "drawn"):
        sys.exit(__doc__)
    tables = chess.syzygy.open_tablebase(sys.argv[1])
    kind, n = sys.argv[2], int(sys.argv[3])
    rng = random.Random(int(sys.argv[4]) if len(sys.argv) > 4 else 1)
    plan = WON if kind == "won" else DRAWN
    total = sum(c for _, c in plan)
    positions = []
    for ending, share in plan:
        positions += pick(tables, kind, ending, round(n * share / total), rng)
    for board, ending, dtz in positions[:n]:
        print(f'{board.epd()} c0 "{ending}"; c1 "dtz {dtz}";')


if __name__ == "__main__":
    main()
