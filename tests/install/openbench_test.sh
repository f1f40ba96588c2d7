#!/usr/bin/env bash
# What an OpenBench worker does with a commit: from a clean copy of the
# source, `make -j EXE=<path>` twice at once into different paths (a worker
# builds several engines in one folder), then `<binary> bench` of both at
# once. Each bench must end with a line "N nodes M nps", give the build's
# own signature as N and finish within the worker's 60 seconds. Exit status
# 77 (a skip) when the source is not a git checkout.
#
#   openbench_test.sh SOURCE_DIR BUILT_BINARY
set -euo pipefail
src=$1 built=$2
fail() { echo "FAIL: $*" >&2; exit 1; }

command -v git >/dev/null && git -C "$src" rev-parse --git-dir >/dev/null 2>&1 ||
  { echo "SKIP: $src is not a git checkout"; exit 77; }

scratch=$(mktemp -d "${TMPDIR:-/tmp}/varnak_ob.XXXXXX")
trap 'rm -rf "$scratch"' EXIT

# The tracked files as they are in the working tree, edits not yet committed
# included: what the commit would hold, as the worker downloads it, and none
# of the build folders or files lying around in the checkout.
mkdir "$scratch/src"
(cd "$src" && git ls-files -z | while IFS= read -r -d '' f; do [ -e "$f" ] && printf '%s\0' "$f"; done |
  tar --null -T - -cf -) | tar -xf - -C "$scratch/src"
[ -f "$scratch/src/Makefile" ] || fail "no Makefile in the tracked files"

# A worker starts make afresh, not from inside another make.
unset MAKEFLAGS MFLAGS MAKELEVEL

# Waits for both jobs in pids, keeping each one's exit status in status, so
# that neither outlives the scratch folder when a verdict fails.
wait_both() {
  status=()
  for i in 0 1; do wait "${pids[$i]}" && status+=(0) || status+=($?); done
}

# --- two builds at once, from the same folder, into different paths --------
exes=("$scratch/worker1/varnak" "$scratch/worker2/engines/varnak-new")
pids=()
for i in 0 1; do
  (cd "$scratch/src" && make -j EXE="${exes[$i]}") >"$scratch/make$i.log" 2>&1 &
  pids+=($!)
done
wait_both
for i in 0 1; do
  [ "${status[$i]}" = 0 ] || { cat "$scratch/make$i.log"; fail "make -j EXE=${exes[$i]} failed"; }
  [ -x "${exes[$i]}" ] || fail "make -j EXE=${exes[$i]} left no executable there"
done
# The Makefile names the folder each binary came from; a shared folder would
# have had two builds writing the same objects.
dirs=()
for i in 0 1; do
  dirs+=("$(sed -n "s|^make: ${exes[$i]} from ||p" "$scratch/make$i.log")")
  [ -n "${dirs[$i]}" ] || { cat "$scratch/make$i.log"; fail "no build folder named for ${exes[$i]}"; }
done
[ "${dirs[0]}" != "${dirs[1]}" ] || fail "both builds used ${dirs[0]}"
echo "built ${exes[0]} in ${dirs[0]}"
echo "built ${exes[1]} in ${dirs[1]}"

# --- two benches at once, read as the worker reads them ---------------------
want=$("$built" bench | sed -n 's/^Nodes searched *: *//p')
[ -n "$want" ] || fail "$built bench printed no signature"
pids=()
for i in 0 1; do
  (
    start=$(date +%s%N)
    "${exes[$i]}" bench >"$scratch/bench$i.out" 2>"$scratch/bench$i.err"
    echo $(($(date +%s%N) - start)) >"$scratch/bench$i.ns"
  ) &
  pids+=($!)
done
wait_both
for i in 0 1; do
  [ "${status[$i]}" = 0 ] || { cat "$scratch/bench$i.err"; fail "${exes[$i]} bench failed"; }
  last=$(tail -n 1 "$scratch/bench$i.out")
  [[ $last =~ ^([0-9]+)\ nodes\ ([0-9]+)\ nps$ ]] || fail "${exes[$i]} bench ends with '$last', not 'N nodes M nps'"
  nodes=${BASH_REMATCH[1]}
  ms=$(($(cat "$scratch/bench$i.ns") / 1000000))
  echo "${exes[$i]} bench: '$last' in $ms ms"
  [ "$nodes" = "$want" ] || fail "${exes[$i]} searched $nodes nodes; the build's signature is $want"
  [ "$ms" -lt 60000 ] || fail "${exes[$i]} bench took $ms ms; a worker allows 60 s"
done
echo "PASS: two make -j EXE= builds at once, both benches $want nodes"
