#!/usr/bin/env bash
# Profile-guided build: compiles an instrumented engine, trains it on
# "varnak bench" and on searches of positions outside the bench set, then
# rebuilds in the same folder from the profile and checks that the bench
# signature (its node count) is unchanged.
#
#   scripts/pgo-build.sh [BUILD_DIR] [CMAKE_ARGS...]
#
# BUILD_DIR defaults to build-pgo. CMAKE_ARGS go to both configurations, for
# example -DVARNAK_ARCH=native for a binary tuned to this machine only
# (without it the binary keeps the portable x86-64 level). JOBS sets the
# build's parallelism (default: the number of cores). The tests are not
# built in this folder. Needs GCC, or Clang with llvm-profdata.
set -euo pipefail
cd "$(dirname "$0")/.."

dir=${1:-build-pgo}
[ $# -gt 0 ] && shift
jobs=${JOBS:-$(nproc)}
profile="$(pwd)/$dir/pgo"

signature() { sed -n 's/^Nodes searched *: *//p'; }

# One search through the UCI loop of the engine on the other end of a
# coprocess; returns once its "bestmove" arrived. The engine keeps its input
# open meanwhile: at the end of its input a search stops.
search() {
  printf '%s\n%s\n' "$1" "$2" >&"${ENGINE[1]}"
  local line
  while IFS= read -r line <&"${ENGINE[0]}"; do
    case $line in bestmove*) return 0 ;; esac
  done
  echo "pgo-build: the engine ended during '$1 / $2'" >&2
  return 1
}

# Middle games, a long opening line played on a clock, and endings, none of
# them from the bench set, so that the profile is not the bench alone.
train_outside_bench() {
  coproc ENGINE { "$1"; }
  printf 'uci\nsetoption name Hash value 64\nucinewgame\n' >&"${ENGINE[1]}"
  search "position fen r1bq1rk1/pp2ppbp/2np1np1/8/3NP3/2N1BP2/PPPQ2PP/R3KB1R w KQ - 3 9" "go depth 9"
  search "position fen r4rk1/pp1b1ppp/1qn1pn2/3p4/1bPP4/2N1PN2/PPQB1PPP/R3KB1R w KQ - 4 10" "go depth 9"
  search "position fen r1b2rk1/ppq1bppp/2n1pn2/2pp4/3P4/2PBPN2/PP1N1PPP/R2QK2R w KQ - 2 9" "go depth 9"
  search "position fen 2r3k1/5pp1/4p2p/1p1bP3/3P4/1B3N2/5PPP/3R2K1 b - - 0 28" "go depth 10"
  search "position fen 8/pp3pk1/2p3p1/3p4/3P1P2/2P3P1/PP4K1/8 w - - 0 30" "go depth 14"
  search "position fen 8/8/4k3/R7/4P3/4K3/8/5r2 w - - 0 50" "go depth 12"
  printf 'ucinewgame\n' >&"${ENGINE[1]}"
  local moves="e2e4 c7c5 g1f3 d7d6 d2d4 c5d4 f3d4 g8f6 b1c3 a7a6"
  search "position startpos moves $moves" "go wtime 20000 btime 20000 winc 200 binc 200"
  search "position startpos moves $moves c1e3 e7e5" "go wtime 19000 btime 19500 winc 200 binc 200"
  printf 'quit\n' >&"${ENGINE[1]}"
  wait "$ENGINE_PID"
}

echo "== instrumented build in $dir"
cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=Release -DVARNAK_TESTS=OFF -DVARNAK_PGO=GENERATE \
  -DVARNAK_PGO_DIR="$profile" "$@"
rm -rf "$profile"
cmake --build "$dir" -j "$jobs" --target varnak

echo "== training"
expected=$("$dir/varnak" bench | signature)
[ -n "$expected" ] || { echo "pgo-build: the instrumented bench printed no node count" >&2; exit 1; }
train_outside_bench "$dir/varnak"
if compgen -G "$profile/*.profraw" >/dev/null; then
  # Clang writes raw profiles that must be merged first.
  llvm_profdata=$(command -v llvm-profdata || ls /usr/bin/llvm-profdata-* 2>/dev/null | sort -V | tail -1)
  [ -n "$llvm_profdata" ] || { echo "pgo-build: Clang's profile needs llvm-profdata" >&2; exit 1; }
  "$llvm_profdata" merge -output="$profile/varnak.profdata" "$profile"/*.profraw
fi

echo "== optimised build from the profile"
cmake -S . -B "$dir" -DVARNAK_PGO=USE "$@"
cmake --build "$dir" -j "$jobs" --target varnak

got=$("$dir/varnak" bench | signature)
if [ "$got" != "$expected" ]; then
  echo "pgo-build: bench signature $got, expected $expected: the profile-guided binary searches differently" >&2
  exit 1
fi
"$dir/varnak" --version
echo "== $dir/varnak: bench signature $got, as before the profile"
