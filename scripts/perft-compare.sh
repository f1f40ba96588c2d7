#!/usr/bin/env bash
# Perft speed of several builds, measured side by side as bench-compare.sh
# does for the search: ROUNDS rounds (default 7), each running "perft DEPTH
# [FEN]" once per binary in turn. For each build: the median wall time of a
# run, the median of its per-round ratio of leaves per second to the first
# build's, and the leaf count, which must be the same for every build.
#
#   ROUNDS=15 DEPTH=6 scripts/perft-compare.sh build-old/varnak build/varnak
#   DEPTH=5 FEN='r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq -' \
#     scripts/perft-compare.sh build-old/varnak build/varnak
set -euo pipefail
[ $# -ge 1 ] || { sed -n '2,11p' "$0" | sed 's/^# \{0,1\}//'; exit 2; }
rounds=${ROUNDS:-7}
depth=${DEPTH:-6}
fen=${FEN:-}
out=$(mktemp)
trap 'rm -f "$out"' EXIT
declare -A times ratios leaves
for ((r = 1; r <= rounds; r++)); do
  first=""
  for bin in "$@"; do
    start=$(date +%s%N)
    # shellcheck disable=SC2086 # the FEN's fields are separate arguments
    "$bin" perft "$depth" $fen >"$out"
    end=$(date +%s%N)
    n=$(sed -n 's/^Nodes searched: *//p' "$out")
    if [ -z "$n" ] || { [ -n "${leaves[$bin]:-}" ] && [ "${leaves[$bin]}" != "$n" ]; }; then
      echo "perft-compare: $bin gave '$n' leaves after '${leaves[$bin]:-}'" >&2
      exit 1
    fi
    leaves[$bin]=$n
    ms=$(( (end - start) / 1000000 ))
    [ "$ms" -gt 0 ] || ms=1
    [ -n "$first" ] || first=$ms
    times[$bin]+="$ms "
    ratios[$bin]+="$(awk -v a="$first" -v b="$ms" 'BEGIN {print a / b}') "
  done
done
for bin in "$@"; do
  [ "${leaves[$bin]}" = "${leaves[$1]}" ] || { echo "perft-compare: $bin counts ${leaves[$bin]}, $1 ${leaves[$1]}" >&2; exit 1; }
done
median() { tr ' ' '\n' | sed '/^$/d' | sort -g | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }
percent() { awk -v r="$1" 'BEGIN {printf "%+.1f%%", (r - 1) * 100}'; }
printf '%-24s %10s %14s %11s   %s\n' build "median ms" "rate vs first" leaves "times (ms)"
for bin in "$@"; do
  printf '%-24s %10s %14s %11s   %s\n' "$bin" "$(median <<<"${times[$bin]}")" \
    "$(percent "$(median <<<"${ratios[$bin]}")")" "${leaves[$bin]}" "${times[$bin]}"
done
