#!/usr/bin/env bash
# Plays the games the win/draw/loss model is fitted to (scripts/wdl-fit.py):
# the engine against itself and against rated peers of every strength, so
# that wins, draws and losses occur from every kind of score. Both runs go at
# once, each under nice; the PGN keeps the engine's score and depth of every
# move in its comments, with the moves in UCI notation so that the fit can
# follow the material without a chess library.
#
#   scripts/wdl-games.sh ENGINE OUT_DIR
#
# Writes OUT_DIR/selfplay.pgn and OUT_DIR/gauntlet.pgn (and the runners'
# output beside them). No adjudication: an adjudicated game never reaches
# the positions where the score says most, so both runs play to the end.
#
# Environment:
#   SELFPLAY_GAMES=1500   games of the engine against itself (every opening
#                         with both colours); 0 plays none
#   PEER_GAMES=126        games against each peer (even); 0 plays none
#   PEERS="..."           the peers, names from the table below (default all)
#   SELF_CONCURRENCY=3 PEER_CONCURRENCY=2   games at once in each run
#   TC=10+0.1             time control; HASH=16 THREADS=1 for the engine
#   ARENA=DIR             the arena (fastchess, openings, the peers' adapters);
#                         default shared/arena beside this checkout or beside
#                         the folder that holds it
#   SEED=N                the order of the openings (default: a new one)
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)

usage() { awk 'NR > 1 && !/^#/ {exit} NR > 1 {sub(/^# ?/, ""); print}' "${BASH_SOURCE[0]}"; exit 2; }
die() { echo "wdl-games.sh: $*" >&2; exit 2; }

[ $# -eq 2 ] || usage
engine=$1 out=$2
[ -f "$engine" ] && [ -x "$engine" ] || die "not an executable: $engine"
engine=$(cd "$(dirname "$engine")" && pwd)/$(basename "$engine")
arena=${ARENA:-}
if [ -z "$arena" ]; then
  for dir in "$here/../../shared/arena" "$here/../../../shared/arena"; do
    if [ -x "$dir/fastchess" ]; then arena=$(cd "$dir" && pwd); break; fi
  done
fi
[ -n "$arena" ] || die "no arena found beside this checkout (set ARENA=DIR)"
fastchess=$arena/fastchess
[ -x "$fastchess" ] || die "no fastchess at $fastchess (set ARENA=DIR)"
[ -f "$arena/openings.pgn" ] || die "no openings at $arena/openings.pgn"
export PATH="$PATH:/usr/games"

selfplay_games=${SELFPLAY_GAMES:-1500}
peer_games=${PEER_GAMES:-126}
tc=${TC:-10+0.1}
hash=${HASH:-16} threads=${THREADS:-1}
seed=${SEED:-$RANDOM$RANDOM}
peers=${PEERS:-"sf1400 fairymax sf1800 phalanx gnuchess glaurung toga2 sf2200"}
mkdir -p "$out"
out=$(cd "$out" && pwd)

# peer_args NAME: the runner's words for one peer, one a line
peer_args() {
  local sf
  sf=$(command -v stockfish) || die "stockfish is not installed"
  case $1 in
    sf1400 | sf1800 | sf2200)
      printf '%s\n' -engine "name=$1" "cmd=$sf" option.Threads=1 option.Hash=16 \
        option.UCI_LimitStrength=true "option.UCI_Elo=${1#sf}" ;;
    toga2)
      printf '%s\n' -engine name=toga2 "cmd=$(command -v toga2)" \
        "option.Number of Threads=1" option.Hash=16 option.OwnBook=false ;;
    glaurung)
      printf '%s\n' -engine name=glaurung "cmd=$(command -v glaurung)" \
        option.Threads=1 option.Hash=16 option.OwnBook=false option.Ponder=false ;;
    gnuchess)
      printf '%s\n' -engine name=gnuchess "cmd=$arena/quitwrap.py" "args=gnuchess --uci" \
        option.Hash=16 option.OwnBook=false ;;
    phalanx)
      printf '%s\n' -engine name=phalanx "cmd=$arena/xb2uci.py" \
        "args=--name phalanx -- phalanx -l- -b- -p- -r0" ;;
    fairymax)
      printf '%s\n' -engine name=fairymax "cmd=$arena/xb2uci.py" \
        "args=--name fairymax -- fairymax" ;;
    *) die "unknown peer '$1'" ;;
  esac
}

common=(-each "tc=$tc" timemargin=25
        -openings "file=$arena/openings.pgn" format=pgn order=random -srand "$seed"
        -recover -autosaveinterval 0 -ratinginterval 0)
own=(-engine name=varnak "cmd=$engine" "option.Hash=$hash" "option.Threads=$threads")

selfplay=("${own[@]}" -engine name=varnak2 "cmd=$engine" "option.Hash=$hash"
          "option.Threads=$threads" "${common[@]}"
          -rounds $(( (selfplay_games + 1) / 2 )) -games 2 -repeat
          -concurrency "${SELF_CONCURRENCY:-3}"
          -pgnout "file=$out/selfplay.pgn" notation=uci)
gauntlet=(-tournament gauntlet -seeds 1 "${own[@]}")
for p in $peers; do
  mapfile -t words < <(peer_args "$p")
  [ ${#words[@]} -gt 0 ] || exit 2
  gauntlet+=("${words[@]}")
done
gauntlet+=("${common[@]}" -rounds $(( (peer_games + 1) / 2 )) -games 2 -repeat
           -concurrency "${PEER_CONCURRENCY:-2}"
           -pgnout "file=$out/gauntlet.pgn" notation=uci)

{
  printf 'engine: %s (%s)\n' "$engine" "$("$engine" --version 2>&1 | head -1)"
  printf 'seed %s, tc %s, self-play %s games, %s games against each of: %s\n' \
    "$seed" "$tc" "$selfplay_games" "$peer_games" "$peers"
} | tee "$out/settings.txt"

# Each run in a folder of its own (the runner leaves its state there); a
# run of no games is not started.
pids=()
if [ "$selfplay_games" -gt 0 ]; then
  mkdir -p "$out/selfplay.run"
  (cd "$out/selfplay.run" && nice "$fastchess" "${selfplay[@]}") > "$out/selfplay.out" 2>&1 &
  pids+=($!)
fi
if [ "$peer_games" -gt 0 ]; then
  mkdir -p "$out/gauntlet.run"
  (cd "$out/gauntlet.run" && nice "$fastchess" "${gauntlet[@]}") > "$out/gauntlet.out" 2>&1 &
  pids+=($!)
fi
trap 'kill "${pids[@]}" 2>/dev/null; exit 130' INT TERM
status=0
for pid in "${pids[@]}"; do wait "$pid" || status=$?; done
count() { if [ -f "$1" ]; then grep -c '^\[Result' "$1"; else echo 0; fi; }
echo "finished: $(count "$out/selfplay.pgn") self-play games, $(count "$out/gauntlet.pgn") against peers" \
     "(runner status $status)"
exit $status
