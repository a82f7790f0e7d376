#!/usr/bin/env bash
# Whole-process figures of the command line's list import: ZEILEN rows of five columns (the
# header one of them, so that a list of 1,000,000 rows is one the import takes) as a
# Windows-1252 text list, an OpenDocument sheet and an Excel workbook, each stored as that many
# new labels of "KESTRA 1680 Breit kurz Karton" (five fields) into an empty archive of the
# installed data. The median wall time of several runs (the shell's clock around GNU time), the
# time per row (median wall time over rows: start-up included, so small lists cost more per
# row), and the largest peak resident size (GNU time); each run starts from a fresh copy of the
# data directory, made outside the measured time.
# Call: bench/editor/listenimport.sh BUILD_DIR [RUNS [ZEILEN[,ZEILEN...]]]
# for example bench/editor/listenimport.sh build 3 1000,10000,100000,1000000
set -euo pipefail
build=$(realpath "${1:?build directory}")
runs=${2:-7}
IFS=, read -ra groessen <<<"${3:-10000}"
programm="$build/app/Varnelo_Server_Demo"
ordner=$(mktemp -d)
trap 'rm -rf "$ordner"' EXIT
# -L: a DATA that is a link to another build's data is copied, never written through.
cp -rL "$build/DATA" "$ordner/frisch"
typ="KESTRA 1680 Breit kurz Karton"

for zeilen in "${groessen[@]}"; do
  "$build/bench/editor/bench_listendaten" "$ordner" "$((zeilen - 1))"
  for art in csv ods xlsx; do
    zeiten=() spitze=0
    for ((i = 0; i <= runs; i++)); do
      rm -rf "$ordner/daten"
      cp -r "$ordner/frisch" "$ordner/daten"
      anfang=${EPOCHREALTIME/./}
      /usr/bin/time -o "$ordner/zeit" -f '%M' "$programm" --import-liste "$ordner/liste.$art" --brand Kestra \
        --type "$typ" --kopfzeile --data "$ordner/daten" >"$ordner/ausgabe" 2>&1 ||
        { echo "$art: the import failed: $(cat "$ordner/ausgabe")" >&2; exit 1; }
      ende=${EPOCHREALTIME/./}
      ((i == 0)) && continue  # the warm-up run
      kib=$(tail -n 1 "$ordner/zeit")
      zeiten+=($((ende - anfang)))
      if ((kib > spitze)); then spitze=$kib; fi
    done
    median=$(printf '%s\n' "${zeiten[@]}" | sort -g | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}')
    printf '%-34s %9.1f ms %7.1f us/row %7.1f MiB\n' "import $zeilen rows x 5 (.$art)" \
      "$(awk -v m="$median" 'BEGIN {print m / 1000}')" "$(awk -v m="$median" -v z="$zeilen" 'BEGIN {print m / z}')" \
      "$(awk -v k="$spitze" 'BEGIN {print k / 1024}')"
  done
  rm -f "$ordner"/liste.*
done
