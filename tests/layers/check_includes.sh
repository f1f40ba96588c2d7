#!/usr/bin/env bash
# Each folder is one layer, and an include runs downwards only: this lists
# every include of a project header that reaches a layer not below the file's
# own, and fails when there is one.
set -u
cd "${1:-$(dirname "$0")/../..}" || exit 2

allowed() {
  case "$1" in
    board) echo "board" ;;
    movegen) echo "board movegen" ;;
    eval) echo "board eval" ;;
    syzygy) echo "board movegen syzygy" ;;
    search) echo "board movegen eval syzygy search" ;;
    protocol) echo "board movegen eval syzygy search protocol" ;;
    tools) echo "board movegen eval syzygy search protocol tools" ;;
  esac
}

status=0
for layer in board movegen eval syzygy search protocol tools; do
  ok=$(allowed "$layer")
  for file in "$layer"/*.h "$layer"/*.cpp; do
    [ -e "$file" ] || continue
    while IFS= read -r target; do
      dir=${target%%/*}
      case " $ok " in
        *" $dir "*) ;;
        *) echo "$file includes $target: $layer may include only from: $ok"; status=1 ;;
      esac
    done < <(sed -n 's/^#include "\([a-z]*\/[^"]*\)".*/\1/p' "$file")
  done
done
[ $status -eq 0 ] && echo "every include runs downwards"
exit $status
