#!/usr/bin/env bash
# The Debian package: built by CPack from this build folder, its metadata and
# contents read back, installed into a scratch root (no root needed), run from
# there, and removed again. Exit status 77 (a skip) without dpkg.
#
#   deb_test.sh CPACK BUILD_DIR BUILT_BINARY
set -euo pipefail
cpack=$1 build=$2 built=$3
export PATH="$PATH:/usr/sbin:/sbin"  # dpkg looks for ldconfig there, even for a scratch root

for tool in dpkg dpkg-deb; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done

scratch=$(mktemp -d "${TMPDIR:-/tmp}/varnak_deb.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
field() { dpkg-deb --field "$deb" "$1"; }
signature() { "$1" bench | sed -n 's/^Nodes searched *: *//p'; }

"$cpack" --config "$build/CPackConfig.cmake" -B "$scratch/pkg" >"$scratch/cpack.log" 2>&1 ||
  { cat "$scratch/cpack.log"; fail "cpack failed"; }
debs=("$scratch"/pkg/*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "expected one .deb, got: ${debs[*]}"
deb=${debs[0]}

# --- metadata: the version is the one the binary states -----------------
read -r _ version _ revision < <("$built" --version | head -1)
dpkg-deb --info "$deb"
[ "$(field Package)" = varnak ] || fail "Package: $(field Package)"
[ "$(field Version)" = "$version+r$revision" ] || fail "Version $(field Version) for a binary of $version rev $revision"
[ "$(field Architecture)" = "$(dpkg --print-architecture)" ] || fail "Architecture: $(field Architecture)"
[ "$(field Section)" = games ] || fail "Section: $(field Section)"
# Debian's form of a contact, "Name <address>", and the README gives the same.
maintainer=$(field Maintainer)
[[ $maintainer =~ ^[^\<\>]+\ \<[^@\<\>\ ]+@[^@\<\>\ ]+\>$ ]] || fail "Maintainer '$maintainer' is not 'Name <address>'"
contact=${maintainer#*<}
contact=${contact%>}
[ "$(field Description | head -1)" = "UCI chess engine" ] || fail "Description: $(field Description | head -1)"
if command -v dpkg-shlibdeps >/dev/null; then
  field Depends | grep -q 'libc6 (>= ' || fail "Depends lacks the C library: $(field Depends)"
fi

# --- contents: owned by root, the binary alone executable ----------------
dpkg-deb --contents "$deb" >"$scratch/contents"
cat "$scratch/contents"
awk '$1 ~ /^-/ {print $1, $2, $6}' "$scratch/contents" | sort >"$scratch/files"
printf '%s\n' \
  "-rw-r--r-- root/root ./usr/share/doc/varnak/README.md" \
  "-rw-r--r-- root/root ./usr/share/doc/varnak/changelog.gz" \
  "-rw-r--r-- root/root ./usr/share/doc/varnak/copyright" \
  "-rw-r--r-- root/root ./usr/share/man/man6/varnak.6.gz" \
  "-rwxr-xr-x root/root ./usr/games/varnak" | sort >"$scratch/expected"
diff "$scratch/expected" "$scratch/files" || fail "package files differ from the expected list (above)"
awk '$2 != "root/root" {print; bad = 1} END {exit bad}' "$scratch/contents" || fail "entries not owned by root"

# --- Debian's own checks, where lintian is installed ----------------------
# No error and no warning; the informational tags are shown, not failed.
if command -v lintian >/dev/null; then
  status=0
  lintian --info --display-info --fail-on error,warning "$deb" >"$scratch/lintian.log" 2>&1 || status=$?
  grep -v '^running with root privileges' "$scratch/lintian.log" || true
  [ "$status" = 0 ] || fail "lintian finds errors or warnings in $(basename "$deb") (above), or did not run"
  echo "lintian: no error, no warning"
else
  echo "lintian is not installed: the package's Debian checks are left out"
fi

# --- installed into a scratch root ---------------------------------------
root=$scratch/root
mkdir -p "$root/var/lib/dpkg/info" "$root/var/lib/dpkg/updates"
touch "$root/var/lib/dpkg/status"
# The scratch root holds no C library: its dependencies cannot be met there.
dpkg --root="$root" --force-not-root --force-depends --log=/dev/null -i "$deb"
installed=$root/usr/games/varnak
[ -x "$installed" ] || fail "no executable at /usr/games/varnak"
"$installed" --version | head -1 | grep -qx "Varnak $version rev $revision" || fail "installed binary: $("$installed" --version | head -1)"
got=$(signature "$installed")
want=$(signature "$built")
echo "bench signature of the installed binary: $got (build: $want)"
[ -n "$got" ] && [ "$got" = "$want" ] || fail "bench signature $got, the build's is $want"

# --- the documents know every option the engine announces ---------------
man=$root/usr/share/man/man6/varnak.6.gz
readme=$root/usr/share/doc/varnak/README.md
gzip -t "$man" || fail "man page is not a gzip file"
gzip -dc "$man" >"$scratch/varnak.6"
grep -q '^\.TH VARNAK 6 ' "$scratch/varnak.6" || fail "man page has no .TH VARNAK 6 line"
if command -v groff >/dev/null; then
  groff -man -Tutf8 -ww -z "$scratch/varnak.6" 2>"$scratch/groff.log" || true
  [ ! -s "$scratch/groff.log" ] || { cat "$scratch/groff.log"; fail "groff warns about the man page"; }
fi
grep -qF "$contact" "$readme" || fail "the README does not name the package's contact, $contact"
printf 'uci\nquit\n' | "$installed" | sed -n 's/^option name \(.*\) type .*/\1/p' >"$scratch/options"
[ -s "$scratch/options" ] || fail "the engine announced no options"
while IFS= read -r option; do
  grep -qF "$option" "$scratch/varnak.6" || fail "man page does not describe the option '$option'"
  grep -qF "| $option |" "$readme" || fail "README's options table lacks '$option'"
done <"$scratch/options"

# --- and removed again ------------------------------------------------------
dpkg --root="$root" --force-not-root --log=/dev/null -r varnak
left=$(find "$root" -path "$root/var" -prune -o -type f -print)
[ -z "$left" ] || fail "files left after removal: $left"
echo "PASS: $(basename "$deb") built, read, installed, run and removed"
