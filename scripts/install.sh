#!/usr/bin/env bash
# Installs ContourNav: the packages it needs, a Release build with the evaluator (in build-install/),
# then cmake --install into PREFIX (default /usr/local): bin/contournav, bin/contournav-eval,
# bin/contournav-makemap, the desktop entry and the icon. Usage: install.sh [PREFIX]
set -euo pipefail
cd "$(dirname "$0")/.."
prefix="${1:-/usr/local}"
bash scripts/install-deps.sh install
cmake --preset install -DCMAKE_INSTALL_PREFIX="$prefix" >/dev/null
cmake --build build-install -j"$(nproc)" --target contournav contournav-eval contournav-makemap
as_root=()
parent="$prefix"
while [ ! -e "$parent" ]; do parent=$(dirname "$parent"); done
if [ ! -w "$parent" ] && [ "$(id -u)" -ne 0 ] && command -v sudo >/dev/null 2>&1; then
  as_root=(sudo)
fi
"${as_root[@]}" cmake --install build-install
if command -v update-desktop-database >/dev/null 2>&1 && [ -d "$prefix/share/applications" ]; then
  "${as_root[@]}" update-desktop-database -q "$prefix/share/applications" || true
fi
echo "Installed into $prefix: run 'contournav [MAP_FILE]' or pick ContourNav in the menu."
