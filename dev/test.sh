#!/usr/bin/env bash
# Builds everything and runs every test headless: once as built for use, then the check of the
# Debian package built from that build (dev/paket-pruefen.sh; VARNELO_OHNE_PAKET=1 skips it),
# and once more in a second build folder under AddressSanitizer and UndefinedBehaviorSanitizer,
# so that memory faults and undefined behaviour fail the run. VARNELO_OHNE_SANITIZER=1 skips
# the last run. Both builds treat compiler warnings as errors.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/dev/build.sh" -DVARNELO_WARNUNGEN_ALS_FEHLER=ON
export QT_QPA_PLATFORM=offscreen
cd "$top/build"
ctest --output-on-failure -j"$(nproc)" --timeout 300

[ "${VARNELO_OHNE_PAKET:-0}" = 1 ] || "$top/dev/paket-pruefen.sh"

[ "${VARNELO_OHNE_SANITIZER:-0}" = 1 ] && exit 0
# Line tables only (-g1): the reports name file and line, and the build takes less time.
cmake -S "$top" -B "$top/build-san" -G Ninja -DCMAKE_BUILD_TYPE=None -DCMAKE_CXX_FLAGS=-g1 \
  -DVARNELO_SANITIZER=ON -DVARNELO_BENCH=OFF -DVARNELO_WARNUNGEN_ALS_FEHLER=ON >/dev/null
cmake --build "$top/build-san" -j"$(nproc)"
# Leaks are not checked: the font and display libraries keep their caches until exit.
export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1:strict_string_checks=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
cd "$top/build-san"
ctest --output-on-failure -j"$(nproc)" --timeout 600
