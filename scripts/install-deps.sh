#!/usr/bin/env bash
# Installs the Debian 12 packages ContourNav needs. Usage: install-deps.sh run|install|test|web
# Skips apt entirely when every package is already installed. Runs apt as root, or through sudo
# where it exists.
set -euo pipefail

# qt6-tools-dev: Qt6LinguistTools for CMake; qt6-l10n-tools: lupdate and lrelease;
# qt6-translations-l10n: Qt's own translations (the buttons of its boxes and dialogs).
run_packages=(cmake ninja-build g++ qt6-base-dev libqt6svg6 qt6-tools-dev qt6-l10n-tools
  qt6-translations-l10n fonts-dejavu-core)
install_packages=("${run_packages[@]}" libboost-dev)
test_packages=("${install_packages[@]}" libgtest-dev libgmock-dev libbenchmark-dev clang-14
  libclang-rt-14-dev xvfb xdotool imagemagick python3 desktop-file-utils)
# The page: emscripten (its optimizer needs node-acorn) and Python's http.server.
# ccache: the compiler cache of the test, fuzz and page builds (scripts/cache_env.sh).
web_packages=(cmake ninja-build emscripten node-acorn python3 ccache)
# The tests also build the page and drive it in headless Chromium.
test_packages+=("${web_packages[@]}" chromium chromium-driver python3-selenium nodejs)

case "${1:-}" in
  run) packages=("${run_packages[@]}") ;;
  install) packages=("${install_packages[@]}") ;;
  test) packages=("${test_packages[@]}") ;;
  web) packages=("${web_packages[@]}") ;;
  *) echo "usage: $0 run|install|test|web" >&2; exit 2 ;;
esac

# The page's accessibility test loads axe-core into the page: installed by npm from the lock file
# beside the browser tests (tests/web/package-lock.json), once.
install_node_modules() {
  local web="$(cd "$(dirname "$0")/.." && pwd)/tests/web"
  if [ "$1" = test ] && [ ! -f "$web/node_modules/axe-core/axe.min.js" ]; then
    echo "Installing the browser tests' npm packages (tests/web/package-lock.json)"
    (cd "$web" && npm ci --no-audit --no-fund --silent)
  fi
}

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
# npm: Debian's nodejs leaves it to a package of its own, a nodejs from elsewhere may bring it.
if [ "$1" = test ] && ! command -v npm >/dev/null 2>&1; then
  missing+=(npm)
fi
if [ ${#missing[@]} -eq 0 ]; then
  install_node_modules "$1"
  exit 0
fi

as_root=()
if [ "$(id -u)" -ne 0 ]; then
  if command -v sudo >/dev/null 2>&1; then
    as_root=(sudo)
  else
    echo "Installing ${missing[*]} needs root: run this as root or install sudo." >&2
    exit 1
  fi
fi
echo "Installing: ${missing[*]}"
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq \
  --no-install-recommends "${missing[@]}"
install_node_modules "$1"
