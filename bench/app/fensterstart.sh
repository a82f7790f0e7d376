#!/usr/bin/env bash
# Whole-process start-up of the label program with 100,000 stored labels: from starting the
# installed front end to the map of the main window (with the demo sheet) on a virtual X
# display of its own; the median of several runs after one warm-up.
# Call: bench/app/fensterstart.sh BUILD_DIR [RUNS [OTHER_PROGRAM_FOLDER]]  (another build's
# installed program folder, copied and measured the same way, for a comparison)
# Needs: Xvfb (Debian xvfb).
set -euo pipefail
build=$(realpath "${1:?build directory}")
runs=${2:-15}
ordner=$(mktemp -d)
xvfb=
trap '[ -n "$xvfb" ] && kill "$xvfb"; rm -rf "$ordner"' EXIT
unset QT_QPA_PLATFORM
export VARNELO_COMPUTERNAME=benchpc

# A program folder with the stored labels.
mitDaten() { "$build/bench/app/bench_fensterdaten" "$1" "$VARNELO_COMPUTERNAME"; }

# Xvfb picks a free display and names it on the descriptor.
mkfifo "$ordner/anzeige"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$ordner/anzeige" >/dev/null 2>&1 &
xvfb=$!
read -r nummer <"$ordner/anzeige"
export DISPLAY=:$nummer

cmake --install "$build" --prefix "$ordner/neu" >/dev/null
mitDaten "$ordner/neu"
printf '%-40s ' "start-up, 100,000 stored labels"
"$build/bench/app/bench_fensterstart" "$runs" "$ordner/neu/Varnelo_Server_Demo"
if [ -n "${3:-}" ]; then
  cp -r "$3" "$ordner/alt"
  mitDaten "$ordner/alt"
  printf '%-40s ' "the same, $3"
  "$build/bench/app/bench_fensterstart" "$runs" "$ordner/alt/Varnelo_Server_Demo"
fi
