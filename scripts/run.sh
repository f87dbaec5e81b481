#!/usr/bin/env bash
# Installs what the program needs, builds it (Release, in build/) and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh run
cmake --preset run >/dev/null
cmake --build build --target contournav -j"$(nproc)"
exec ./build/src/contournav "$@"
