#!/usr/bin/env bash
# Installs what the page needs, builds it (emscripten through ccache, in build-web/) and serves it on
# 127.0.0.1 with Python's http.server, printing the address. Usage: web.sh [PORT] (8000 by
# default; when it is busy, the next free one of the nine after it); web.sh --build-only
# [BUILD_DIR] builds and stops.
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
# The web preset of CMakePresets.json, from the repository's root; a folder configured from
# another source folder (web/ alone, as the page once was) is configured afresh.
home=$(sed -n 's/^CMAKE_HOME_DIRECTORY:INTERNAL=//p' "$build/CMakeCache.txt" 2>/dev/null || true)
if [ -z "$home" ] || [ "$(cd "$home" 2>/dev/null && pwd -P)" != "$(pwd -P)" ]; then
  rm -rf "$build/CMakeCache.txt" "$build/CMakeFiles"
  emcmake cmake --preset web -B "$build" "${cmake_cache_args[@]}" >/dev/null
fi
cmake --build "$build" -j"$(nproc)"
[ "${1:-}" = "--build-only" ] && exit 0

# A port that another program holds is said by name, and the next one is tried.
port_free() {
  python3 -c 'import socket, sys
s = socket.socket()
try:
    s.bind(("127.0.0.1", int(sys.argv[1])))
except OSError:
    sys.exit(1)' "$1"
}
first=$port
until port_free "$port"; do
  echo "Port $port on 127.0.0.1 is busy." >&2
  port=$((port + 1))
  if [ "$port" -gt $((first + 9)) ]; then
    echo "Ports $first to $((first + 9)) are all busy: give a free one, e.g. bash scripts/web.sh 8123" >&2
    exit 1
  fi
done

echo "ContourNav in the browser: http://127.0.0.1:$port/ (Ctrl+C stops the server)"
exec python3 -m http.server "$port" --bind 127.0.0.1 --directory "$build/page"
