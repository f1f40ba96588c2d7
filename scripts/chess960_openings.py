#!/usr/bin/env python3
"""Writes the 960 start positions of Chess960 as EPD lines in Shredder-FEN
(castling rights named by the rooks' files, "HAha" for the standard set-up),
in Scharnagl order: position n on line n + 1, 518 being the standard one.

    scripts/chess960_openings.py [OUT.epd]      default: standard output

Match runners read the file as an openings book in Chess960 mode, e.g.
fastchess -variant fischerandom -openings file=OUT.epd format=epd.
"""
import sys

# Where the two knights go among the five squares the bishops and the queen
# leave, by the Scharnagl number's last digit.
KNIGHTS = ["NN---", "N-N--", "N--N-", "N---N", "-NN--",
           "-N-N-", "-N--N", "--NN-", "--N-N", "---NN"]


def back_rank(n):
    """The white pieces of start position n (0..959), files a to h."""
    rank = [None] * 8
    n, light = divmod(n, 4)
    rank[2 * light + 1] = "B"
    n, dark = divmod(n, 4)
    rank[2 * dark] = "B"
    n, queen = divmod(n, 6)
    empty = [f for f in range(8) if rank[f] is None]
    rank[empty[queen]] = "Q"
    empty = [f for f in range(8) if rank[f] is None]
    for f, mark in zip(empty, KNIGHTS[n]):
        if mark == "N":
            rank[f] = "N"
    # The three squares left take rook, king, rook.
    for f, piece in zip([f for f in range(8) if rank[f] is None], "RKR"):
        rank[f] = piece
    return "".join(rank)


def fen(n):
    white = back_rank(n)
    rooks = [f for f, p in enumerate(white) if p == "R"]
    files = "abcdefgh"
    # The h-side right first, as in "KQkq".
    castling = files[rooks[1]].upper() + files[rooks[0]].upper() + files[rooks[1]] + files[rooks[0]]
    return "%s/pppppppp/8/8/8/8/PPPPPPPP/%s w %s -" % (white.lower(), white, castling)


def main():
    out = open(sys.argv[1], "w") if len(sys.argv) > 1 else sys.stdout
    for n in range(960):
        out.write('%s id "chess960 %d";\n' % (fen(n), n))
    if out is not sys.stdout:
        out.close()


if __name__ == "__main__":
    assert back_rank(518) == "RNBQKBNR"
    assert len({back_rank(n) for n in range(960)}) == 960
    main()
