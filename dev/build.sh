#!/usr/bin/env bash
# Configures and builds the project into build/ (installing missing packages first).
# Arguments are passed on to cmake when it configures, e.g. -DVARNELO_WARNUNGEN_ALS_FEHLER=ON.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/dev/install-deps.sh"
cmake -S "$top" -B "$top/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
cmake --build "$top/build" -j"$(nproc)"
