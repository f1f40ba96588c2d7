#!/usr/bin/env bash
# A sequential probability ratio test (SPRT) of a change: NEW plays BASE with
# fastchess, every opening with both colours, until the test accepts one of
# its two hypotheses or reaches its game cap. Ends with a summary to paste
# into the commit body.
#
#   scripts/sprt.sh [--gain | --nonreg] BASE NEW [TC]
#
#   --gain      (default) is NEW stronger? H0: elo <= 0, H1: elo >= 5
#   --nonreg    is NEW no weaker (a simplification, a clean-up, a speed-up
#               that should play the same)? H0: elo <= -5, H1: elo >= 0
#   TC          fastchess time control, seconds+increment (default 8+0.08)
#
# Environment:
#   FASTCHESS=PATH    the runner; default: fastchess on PATH, else the arena's
#                     (../shared/arena/fastchess beside this checkout)
#   OPENINGS=FILE     openings, .epd or .pgn; default: openings.epd of the arena
#   CONCURRENCY=N     games at once (default: the cores less a quarter, at least 1)
#   MAX_GAMES=N       the game cap (default 20000)
#   HASH=MB THREADS=N both engines' settings (default 16 and 1)
#   ELO0=x ELO1=y     other bounds; MODEL=logistic|normalized (default logistic)
#   SEED=N            the order of the openings (default: a new one each run)
#   OUT=DIR           where the games and the runner's output stay (default: a
#                     new folder in $TMPDIR or /tmp)
#
# Exit status: 0 when H1 is accepted (the change passes), 1 when H0 is
# accepted, 3 at the game cap without a decision, 2 when it cannot start.
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
arena=$(cd "$here/../.." && pwd)/shared/arena

usage() { awk 'NR > 1 && !/^#/ {exit} NR > 1 {sub(/^# ?/, ""); print}' "${BASH_SOURCE[0]}"; exit 2; }
die() { echo "sprt.sh: $*" >&2; exit 2; }

mode=gain
case ${1:-} in
  --gain) shift ;;
  --nonreg) mode=nonreg; shift ;;
  -h | --help | "") usage ;;
esac
[ $# -ge 2 ] && [ $# -le 3 ] || usage
base=$1 new=$2 tc=${3:-8+0.08}
for bin in "$base" "$new"; do
  [ -f "$bin" ] && [ -x "$bin" ] || die "not an executable: $bin"
done
base=$(cd "$(dirname "$base")" && pwd)/$(basename "$base")
new=$(cd "$(dirname "$new")" && pwd)/$(basename "$new")
[[ $tc =~ ^[0-9.]+(\+[0-9.]+)?$ ]] || die "time control '$tc': give seconds+increment, e.g. 8+0.08"

if [ $mode = gain ]; then elo0=${ELO0:-0} elo1=${ELO1:-5}; else elo0=${ELO0:--5} elo1=${ELO1:-0}; fi
model=${MODEL:-logistic}

fastchess=${FASTCHESS:-}
if [ -z "$fastchess" ]; then
  fastchess=$(command -v fastchess || true)
  [ -n "$fastchess" ] || [ ! -x "$arena/fastchess" ] || fastchess=$arena/fastchess
fi
[ -n "$fastchess" ] || die "no fastchess: put it on PATH or set FASTCHESS=/path/to/fastchess
  (it is a match runner, built from https://github.com/Disservin/fastchess)"
[ -x "$fastchess" ] || die "FASTCHESS=$fastchess is not an executable"

openings=${OPENINGS:-}
if [ -z "$openings" ]; then
  for f in "$arena/openings.epd" "$arena/openings.pgn" "$(dirname "$fastchess")/openings.epd"; do
    if [ -f "$f" ]; then openings=$f; break; fi
  done
fi
[ -n "$openings" ] || die "no openings: set OPENINGS to an .epd or .pgn file of balanced opening lines"
[ -f "$openings" ] || die "OPENINGS=$openings: no such file"
case $openings in
  *.epd) format=epd ;;
  *.pgn) format=pgn ;;
  *) die "OPENINGS=$openings: the runner reads .epd or .pgn" ;;
esac
openings=$(cd "$(dirname "$openings")" && pwd)/$(basename "$openings")

# One game takes about one core (the engines move in turn); a quarter of the
# processors this process may use (nproc counts a cpuset or taskset) stays
# free so that the clocks measure the engines, not the load.
cores=$(nproc 2>/dev/null || getconf _NPROCESSORS_ONLN)
concurrency=${CONCURRENCY:-$((cores - cores / 4))}
[ "$concurrency" -ge 1 ] || concurrency=1
max_games=${MAX_GAMES:-20000}
rounds=$(((max_games + 1) / 2))
hash=${HASH:-16} threads=${THREADS:-1}

# fastchess counts its report interval in rounds (here pairs of games with
# the colours swapped), not in games: a report every 20 games.
report_rounds=10

out=${OUT:-$(mktemp -d "${TMPDIR:-/tmp}/sprt.XXXXXX")}
mkdir -p "$out"
log=$out/fastchess.log

echo "sprt.sh: $mode [$elo0, $elo1] ($model Elo), $tc, $concurrency games at once, cap $((rounds * 2)) games"
echo "  new:  $new"
echo "  base: $base"
echo "  openings: $openings; games and log in $out"

# The runner writes its state (config.json) into the folder it runs in.
cd "$out"
set +e
"$fastchess" \
  -engine cmd="$new" name=new \
  -engine cmd="$base" name=base \
  -each tc="$tc" option.Hash="$hash" option.Threads="$threads" \
  -openings file="$openings" format=$format order=random -srand "${SEED:-$RANDOM$RANDOM}" \
  -games 2 -repeat -rounds "$rounds" \
  -sprt elo0="$elo0" elo1="$elo1" alpha=0.05 beta=0.05 model="$model" \
  -resign movecount=3 score=600 twosided=true -draw movenumber=34 movecount=8 score=20 \
  -concurrency "$concurrency" -ratinginterval "$report_rounds" \
  -pgnout file="$out/games.pgn" 2>&1 |
  sed -u 's/\x1b\[[0-9;]*m//g' | tee "$log" |
  awk '/^Games:/ {g = $0} /^LLR:/ {print "  " g "  " $0; fflush()}'
status=${PIPESTATUS[0]}
set -e
[ "$status" -eq 0 ] || die "fastchess ended with status $status (log: $log)"

# The last report of the runner is the final one.
report=$(awk '/^Results of/ {block = ""} {block = block $0 "\n"} END {printf "%s", block}' "$log")
field() { sed -n "$1" <<<"$report" | tail -1; }
elo=$(field 's/^Elo: \([^,]*\), nElo.*/\1/p')
games=$(field 's/^Games: \([0-9]*\),.*/\1/p')
wins=$(field 's/^Games: .*Wins: \([0-9]*\),.*/\1/p')
losses=$(field 's/^Games: .*Losses: \([0-9]*\),.*/\1/p')
draws=$(field 's/^Games: .*Draws: \([0-9]*\),.*/\1/p')
points=$(field 's/^Games: .*Points: \([0-9.]*\) (\([0-9.]*\) %).*/\1 (\2 %)/p')
penta=$(field 's/^Ptnml(0-2): \(\[[^]]*\]\).*/\1/p')
llr=$(field 's/^LLR: \([-0-9.]*\) .*(\([-0-9.]*\), \([-0-9.]*\)) \[\([-0-9.]*\), \([-0-9.]*\)\].*/\1 (\2, \3) [\4, \5]/p')
[ -n "$games" ] && [ -n "$llr" ] || die "no result in the runner's output (log: $log)"

# The runner names the accepted hypothesis when the test ends before the cap.
verdict=$(sed -n 's/^SPRT .* completed - \(H[01]\) was accepted.*/\1/p' "$log" | tail -1)
case $verdict in
  H1) status=0 ;;
  H0) status=1 ;;
  *) verdict=none status=3 ;;
esac
case $mode/$verdict in
  gain/H1) result="H1 accepted: a gain" ;;
  gain/H0) result="H0 accepted: no gain" ;;
  nonreg/H1) result="H1 accepted: no regression" ;;
  nonreg/H0) result="H0 accepted: a regression" ;;
  */none) result="no decision at the cap of $((rounds * 2)) games" ;;
esac

echo
echo "Elo    | $elo (95%)"
echo "SPRT   | $tc Threads=$threads Hash=${hash}MB, $mode, $model Elo"
echo "LLR    | $llr"
echo "Games  | N: $games W: $wins L: $losses D: $draws, score $points"
echo "Penta  | $penta"
echo "Result | $result"
exit $status
