#!/usr/bin/env bash
# Configures and builds the project into build/ (installing missing packages first).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/dev/install-deps.sh"
cmake -S "$top" -B "$top/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$top/build" -j"$(nproc)"
