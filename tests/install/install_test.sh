#!/usr/bin/env bash
# Installs the build in BUILD_DIR into a temporary prefix and checks what lands there: the program,
# the evaluator and the map maker when the tools were built, a desktop entry that passes desktop-file-validate and names the
# installed program, icon and map file type, the icon, and the map file type for shared-mime-info.
# Usage: install_test.sh BUILD_DIR
set -euo pipefail
build="$1"
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
command -v desktop-file-validate >/dev/null || { echo "desktop-file-validate not found (install desktop-file-utils)"; exit 1; }
cmake --install "$build" --prefix "$prefix" >/dev/null
fail() { echo "FAIL: $*"; exit 1; }
[ -x "$prefix/bin/contournav" ] || fail "bin/contournav missing"
if grep -q '^CONTOURNAV_BUILD_TOOLS:BOOL=ON' "$build/CMakeCache.txt"; then
  [ -x "$prefix/bin/contournav-eval" ] || fail "bin/contournav-eval missing"
  [ -x "$prefix/bin/contournav-makemap" ] || fail "bin/contournav-makemap missing"
  "$prefix/bin/contournav-makemap" maze "$prefix/maze.dat" >/dev/null || fail "contournav-makemap does not run"
  [ "$(stat -c %s "$prefix/maze.dat")" = 226584 ] || fail "contournav-makemap wrote no map file"
  rm "$prefix/maze.dat"
fi
entry="$prefix/share/applications/contournav.desktop"
[ -f "$entry" ] || fail "desktop entry missing"
desktop-file-validate "$entry" || fail "desktop-file-validate refused the entry"
[ -z "$(desktop-file-validate "$entry")" ] || fail "desktop-file-validate has remarks"
exe=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$entry")
[ -x "$prefix/bin/$exe" ] || fail "Exec=$exe is not the installed program"
icon=$(sed -n 's/^Icon=//p' "$entry")
[ -f "$prefix/share/icons/hicolor/scalable/apps/$icon.svg" ] || fail "icon $icon missing"
grep -q '^Name\[ru\]=' "$entry" && grep -q '^Comment\[ru\]=' "$entry" || fail "no Russian name or comment"
mime=$(sed -n 's/^MimeType=\([^;]*\);.*/\1/p' "$entry")
types="$prefix/share/mime/packages/contournav.xml"
[ -n "$mime" ] && grep -q "<mime-type type=\"$mime\">" "$types" || fail "MimeType=$mime not in $types"
if command -v xmllint >/dev/null; then xmllint --noout "$types" || fail "$types is not well-formed"; fi
QT_QPA_PLATFORM=offscreen "$prefix/bin/contournav" --version 2>/dev/null | grep -qE ' [0-9]+\.[0-9]+$' || fail "--version does not print the version"
echo "installed and valid: $(cd "$prefix" && find . -type f | sort | tr '\n' ' ')"
