#!/usr/bin/env bash
# Endgame conduct: the engine plays white in one game from every position of
# an EPD file (scripts/tb-positions.py writes them with white the side the
# set is about) against Stockfish with the tables, and the games are
# counted from the engine's side.
#
#   TABLES=dir scripts/tb-match.sh ENGINE POSITIONS.epd [TC] [OUT]
#
# TABLES: SyzygyPath for the engine (empty: none); PEER_TABLES: Stockfish's
# (default TABLES; one of the two is needed); TC default 10+0.1;
# CONCURRENCY default 4; FASTCHESS default the one on PATH, else the arena's
# beside the checkout. No adjudication: a game ends by mate, stalemate,
# repetition, the fifty-move rule or the clock.
set -euo pipefail
[ $# -ge 2 ] || { sed -n '2,13p' "$0" | sed 's/^# \{0,1\}//'; exit 2; }
engine=$(realpath "$1")
positions=$(realpath "$2")
tc=${3:-10+0.1}
out=${4:-$(mktemp -d /tmp/tb-match-XXXX)}
tables=${TABLES:-}
peer_tables=${PEER_TABLES:-$tables}
[ -n "$peer_tables" ] || { echo "tb-match.sh: set PEER_TABLES (or TABLES) to the folder of the tables" >&2; exit 2; }
here=$(cd "$(dirname "$0")" && pwd)
fastchess=${FASTCHESS:-$(command -v fastchess || echo "$here/../../shared/arena/fastchess")}
[ -x "$fastchess" ] || { echo "tb-match.sh: no fastchess at $fastchess (set FASTCHESS)" >&2; exit 2; }
stockfish=${STOCKFISH:-/usr/games/stockfish}
n=$(grep -c . "$positions")
mkdir -p "$out"
engine_opts=(option.Hash=16)
[ -z "$tables" ] || engine_opts+=("option.SyzygyPath=$tables")
(cd "$out" && nice "$fastchess" \
  -engine "name=varnak" "cmd=$engine" "${engine_opts[@]}" \
  -engine "name=stockfish" "cmd=$stockfish" option.Hash=16 "option.SyzygyPath=$peer_tables" \
  -each "tc=$tc" timemargin=25 \
  -rounds "$n" -games 1 -noswap \
  -openings "file=$positions" format=epd order=sequential \
  -concurrency "${CONCURRENCY:-4}" -recover -autosaveinterval 0 -ratinginterval 0 \
  -pgnout "file=$out/games.pgn" -log "file=$out/fastchess.log" level=warn) > "$out/fastchess.out" 2>&1 || true
# Every game's result from white's side, and how it ended.
python3 - "$out/games.pgn" <<'EOF'
import re, sys, collections
games = open(sys.argv[1]).read().split("[Event ")[1:]
count = collections.Counter()
ends = collections.Counter()
by_ending = collections.defaultdict(collections.Counter)
for g in games:
    white = re.search(r'\[White "([^"]*)"\]', g).group(1)
    result = re.search(r'\[Result "([^"]*)"\]', g).group(1)
    term = re.search(r'\[Termination "([^"]*)"\]', g)
    # fastchess ends the last move's comment ("score/depth time") with how
    # the game ended, after a comma.
    comment = re.findall(r"\{(?:[^},]*,)?\s*([^},]*)\}\s*(?:1-0|0-1|1/2-1/2|\*)\s*$", g)
    if white != "varnak":
        count["varnak not white"] += 1
        continue
    outcome = {"1-0": "won", "0-1": "lost", "1/2-1/2": "drawn"}.get(result, result)
    count[outcome] += 1
    # The ending, as the tables name it: white's pieces, then black's.
    board = re.search(r'\[FEN "([^" ]*)', g).group(1)
    order = "KQRBNP"
    white_pieces = "".join(sorted((c for c in board if c in order), key=order.index))
    black_pieces = "".join(sorted((c.upper() for c in board if c.upper() in order and c.islower()), key=order.index))
    by_ending[white_pieces + "v" + black_pieces][outcome] += 1
    ends[(comment[0] if comment else (term.group(1) if term else "?")).strip()] += 1
print(f"games {len(games)}: " + ", ".join(f"{k} {v}" for k, v in sorted(count.items())))
for k, v in ends.most_common():
    print(f"  {v:4}  {k}")
for ending, outcomes in sorted(by_ending.items()):
    print(f"  {ending}: " + ", ".join(f"{k} {v}" for k, v in sorted(outcomes.items())))
EOF
echo "out: $out"
