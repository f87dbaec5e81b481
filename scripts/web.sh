#!/usr/bin/env bash
# Installs what the page needs, builds it (emscripten through ccache, in build-web/) and serves it on
# 127.0.0.1 with Python's http.server, printing the address. Usage: web.sh [PORT] (8000 by
# default); web.sh --build-only [BUILD_DIR] builds and stops.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh web
source scripts/cache_env.sh

build=build-web
port="${1:-8000}"
if [ "${1:-}" = "--build-only" ]; then
  build="${2:-build-web}"
fi

# emscripten's optimizer needs the acorn module, which Debian keeps outside Node.js's own path.
export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"
if [ ! -f "$build/CMakeCache.txt" ]; then
  emcmake cmake -S web -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release "${cmake_cache_args[@]}" \
    >/dev/null
fi
cmake --build "$build" -j"$(nproc)"
[ "${1:-}" = "--build-only" ] && exit 0

echo "ContourNav in the browser: http://127.0.0.1:$port/ (Ctrl+C stops the server)"
exec python3 -m http.server "$port" --bind 127.0.0.1 --directory "$build/page"
