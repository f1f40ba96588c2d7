#!/usr/bin/env bash
# The build as an OpenBench worker makes it, and two builds at once.
#
# The worker fetches a commit as a zip archive and unpacks it with Python's
# zipfile, which keeps no file modes, into a folder named after the engine
# (<temp>/<engine>/<engine>-tmp; here the engine is "Var nak", with a
# space). In that folder it runs `make -j EXE=<file name>`, with CC=<name>
# when the instance names a compiler without "++" (CXX= with one), expects
# the binary there, moves it to its Engines folder and runs `<binary> bench`
# several times at once, standard error and output in one stream. Read as
# the worker reads it (from the last line up, the first count of nodes and
# the first rate), each bench must give the build's own signature and a
# rate, and finish within the worker's 60 seconds.
#
# Apart from the worker, two `make -j EXE=` builds into different paths run
# at once from one folder (a developer's old and new binary of a change):
# they must not share a build folder.
#
# Exit status 77 (a skip) when the source is not a git checkout or Python is
# missing.
#
#   openbench_test.sh SOURCE_DIR BUILT_BINARY
set -euo pipefail
src=$1 built=$2
fail() { echo "FAIL: $*" >&2; exit 1; }

command -v git >/dev/null && git -C "$src" rev-parse --git-dir >/dev/null 2>&1 ||
  { echo "SKIP: $src is not a git checkout"; exit 77; }
command -v python3 >/dev/null || { echo "SKIP: python3 is not installed"; exit 77; }

scratch=$(mktemp -d "${TMPDIR:-/tmp}/varnak_ob.XXXXXX")
trap 'rm -rf "$scratch"' EXIT

# A worker starts make afresh, not from inside another make.
unset MAKEFLAGS MFLAGS MAKELEVEL

want=$("$built" bench | sed -n 's/^Nodes searched *: *//p')
[ -n "$want" ] || fail "$built bench printed no signature"

# The node count and the rate of a bench's output, as the worker finds them:
# the lines from the last up, each with its other characters read as
# spaces, the first "N nodes" (or "nodes N") and the first "N nps" (or
# "nps N", "nodes second N"); "none" for one not found.
worker_reading() {
  python3 - "$1" <<'EOF'
import re, sys
nodes = nps = None
for line in reversed(open(sys.argv[1], errors="replace").read().strip().split("\n")):
    line = re.sub(r"[^a-zA-Z0-9 ]+", " ", line)
    n = re.search(r"(\d+)\s+nodes|nodes\s+(?:searched\s+)?(\d+)", line, re.I)
    r = re.search(r"(\d+)\s+nps|nps\s+(\d+)|nodes second\s+(\d+)", line, re.I)
    if n and nodes is None: nodes = next(g for g in n.groups() if g)
    if r and nps is None: nps = next(g for g in r.groups() if g)
print(nodes or "none", nps or "none")
EOF
}

# Runs the benches of the binaries in bins at once from the current folder,
# each as ./path bench, and checks each as the worker reads it.
bench_at_once() {
  local i pids=() status=()
  for i in "${!bins[@]}"; do
    (
      start=$(date +%s%N)
      "./${bins[$i]}" bench >"$scratch/bench$i.out" 2>&1
      echo $(($(date +%s%N) - start)) >"$scratch/bench$i.ns"
    ) &
    pids+=($!)
  done
  for i in "${!pids[@]}"; do wait "${pids[$i]}" && status+=(0) || status+=($?); done
  for i in "${!bins[@]}"; do
    [ "${status[$i]}" = 0 ] || { tail "$scratch/bench$i.out"; fail "${bins[$i]} bench failed"; }
    read -r nodes nps < <(worker_reading "$scratch/bench$i.out")
    ms=$(($(cat "$scratch/bench$i.ns") / 1000000))
    echo "${bins[$i]} bench, as the worker reads it: $nodes nodes, $nps nps, in $ms ms"
    [ "$nodes" = "$want" ] || { tail "$scratch/bench$i.out"; fail "${bins[$i]} bench read as $nodes nodes; the build's signature is $want"; }
    [[ $nps =~ ^[1-9][0-9]*$ ]] || { tail "$scratch/bench$i.out"; fail "${bins[$i]} bench read as no rate"; }
    [ "$ms" -lt 60000 ] || fail "${bins[$i]} bench took $ms ms; a worker allows 60 s"
  done
}

# --- the worker's copy: a zip archive of the commit, modes lost -------------
# The tracked files as they are in the working tree, edits not yet committed
# included (git stash create makes a commit of them and changes nothing).
rev=$(git -C "$src" stash create)
rev=${rev:-HEAD}
git -C "$src" archive --format=zip --prefix="varnak-commit/" -o "$scratch/source.zip" "$rev"
engine_dir="$scratch/Var nak"
python3 - "$scratch/source.zip" "$engine_dir" <<'EOF'
import os, sys, zipfile
with zipfile.ZipFile(sys.argv[1]) as archive:
    archive.extractall(sys.argv[2])
root = os.path.join(sys.argv[2], os.listdir(sys.argv[2])[0])
os.rename(root, os.path.join(sys.argv[2], "Var nak-tmp"))
EOF
tree="$engine_dir/Var nak-tmp"
[ -f "$tree/Makefile" ] || fail "no Makefile in the archive"
# The case this stands for: no script may rely on its mode.
[ ! -x "$tree/scripts/pgo-build.sh" ] || fail "the unpacked tree kept its file modes; it stands for no worker's"

# The compiler as an instance names it: "clang" when there is one, else "gcc".
if command -v clang++ >/dev/null; then cc=clang family=Clang; else cc=gcc family=GNU; fi
name=varnak-0123abcd
(cd "$tree" && make -j EXE="$name" CC="$cc") >"$scratch/make-worker.log" 2>&1 ||
  { cat "$scratch/make-worker.log"; fail "make -j EXE=$name CC=$cc failed in '$tree'"; }
[ -x "$tree/$name" ] || { cat "$scratch/make-worker.log"; fail "make -j EXE=$name left no executable in '$tree'"; }
"$tree/$name" --version | grep -q "^compiler: *$family " ||
  fail "CC=$cc built with $("$tree/$name" --version | grep '^compiler')"
mkdir "$scratch/Engines"
mv "$tree/$name" "$scratch/Engines/"
echo "built $name with CC=$cc in '$tree'"
bins=("Engines/$name" "Engines/$name")
(cd "$scratch" && bench_at_once)

# --- two builds at once, from one folder, into different paths --------------
exes=("$scratch/worker1/varnak" "$scratch/two words/engines/varnak-new")
pids=() status=()
for i in 0 1; do
  (cd "$tree" && make -j EXE="${exes[$i]}") >"$scratch/make$i.log" 2>&1 &
  pids+=($!)
done
# Both are waited for before any verdict, so that neither outlives the
# scratch folder.
for i in 0 1; do wait "${pids[$i]}" && status+=(0) || status+=($?); done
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
bins=("worker1/varnak" "two words/engines/varnak-new")
(cd "$scratch" && bench_at_once)

echo "PASS: the worker's build (zip without modes, CC=$cc, bare EXE, a folder with a space) and two builds at once, every bench $want nodes"
