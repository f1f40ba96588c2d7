#!/usr/bin/env bash
# Bench rates of several builds, measured side by side: ROUNDS rounds (default
# 7), each running "bench" once per binary in turn, so that a change of load on
# the machine touches every build alike. For each build: the median of the
# rates bench prints (wall clock), the median of its per-round ratio to the
# first build's rate in the same round, the same ratio for the rate per second
# of processor time (less moved by a busy machine), and its node count, which
# must be the same in every run.
#
#   ROUNDS=9 scripts/bench-compare.sh build-old/varnak build/varnak build-pgo/varnak
set -euo pipefail
[ $# -ge 1 ] || { sed -n '2,10p' "$0" | sed 's/^# \{0,1\}//'; exit 2; }
rounds=${ROUNDS:-7}
out=$(mktemp)
trap 'rm -f "$out"' EXIT
declare -A rates ratios cpuratios nodes
TIMEFORMAT=%U
for ((r = 1; r <= rounds; r++)); do
  first="" firstcpu=""
  for bin in "$@"; do
    cpu=$({ time "$bin" bench >"$out" 2>/dev/null; } 2>&1)
    rate=$(sed -n 's/^Nodes\/second *: *//p' "$out")
    n=$(sed -n 's/^Nodes searched *: *//p' "$out")
    if [ -z "$rate" ] || { [ -n "${nodes[$bin]:-}" ] && [ "${nodes[$bin]}" != "$n" ]; }; then
      echo "bench-compare: $bin gave '$n' nodes after '${nodes[$bin]:-}'" >&2
      exit 1
    fi
    nodes[$bin]=$n
    cpurate=$(awk -v n="$n" -v s="$cpu" 'BEGIN {print int(n / s)}')
    [ -n "$first" ] || { first=$rate; firstcpu=$cpurate; }
    rates[$bin]+="$rate "
    ratios[$bin]+="$(awk -v a="$rate" -v b="$first" 'BEGIN {print a / b}') "
    cpuratios[$bin]+="$(awk -v a="$cpurate" -v b="$firstcpu" 'BEGIN {print a / b}') "
  done
done
median() { tr ' ' '\n' | sed '/^$/d' | sort -g | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }
percent() { awk -v r="$1" 'BEGIN {printf "%+.1f%%", (r - 1) * 100}'; }
printf '%-24s %11s %13s %13s %9s   %s\n' build "median nps" "wall vs first" "cpu vs first" nodes "rates (nps)"
for bin in "$@"; do
  printf '%-24s %11.0f %13s %13s %9s   %s\n' "$bin" "$(median <<<"${rates[$bin]}")" \
    "$(percent "$(median <<<"${ratios[$bin]}")")" "$(percent "$(median <<<"${cpuratios[$bin]}")")" \
    "${nodes[$bin]}" "${rates[$bin]}"
done
