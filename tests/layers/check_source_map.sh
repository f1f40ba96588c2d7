#!/usr/bin/env bash
# The README's source map is where a newcomer looks a file up: this lists
# every source file of the layers (and main.cpp) that the map does not name,
# and every path the map names that no file answers, and fails when there is
# one. A file is named by its path in backquotes, written out
# (`board/fen.cpp`) or as a pattern (`board/zobrist.*`, `movegen/hojas*`).
set -u
cd "${1:-$(dirname "$0")/../..}" || exit 2

readme=README.md
[ -f "$readme" ] || { echo "no $readme here"; exit 2; }

# The map runs from its heading to the glossary.
map=$(sed -n '/^## Source map/,/^### Glossary/p' "$readme")
[ -n "$map" ] || { echo "$readme has no \"## Source map\" section"; exit 2; }

# Paths only (a slash, or a C++ file name), and nothing a shell word or a
# placeholder (`tests/<layer>/`) would hold.
mapfile -t named < <(grep -o '`[^`]*`' <<<"$map" | tr -d '`' |
                     grep -E '/|\.(cpp|h)$' | grep -E '^[A-Za-z0-9_./*-]+$' | sort -u)

shopt -s nullglob
status=0
for file in main.cpp board/*.{h,cpp} movegen/*.{h,cpp} eval/*.{h,cpp} syzygy/*.{h,cpp} \
            search/*.{h,cpp} protocol/*.{h,cpp} tools/*.{h,cpp}; do
  found=0
  for path in "${named[@]}"; do
    # shellcheck disable=SC2053  # the map's entry is a pattern on purpose
    if [[ $file == $path ]]; then found=1; break; fi
  done
  if [ $found -eq 0 ]; then
    echo "$file is not named in the source map of $readme"
    status=1
  fi
done

for path in "${named[@]}"; do
  case "$path" in
    */) [ -d "$path" ] && continue ;;
    *) matches=($path); [ ${#matches[@]} -gt 0 ] && [ -e "${matches[0]}" ] && continue ;;
  esac
  echo "the source map of $readme names $path, which is no file of the tree"
  status=1
done

[ $status -eq 0 ] && echo "the source map names every source file, and only files that exist"
exit $status
