#!/usr/bin/env bash
# Whole-process figures of the label program's command line: the batch print of 1, 50 and
# 1,000 sheets of 21 labels, one sheet of the 80-label type KESTRA 6098, and --help; each the
# median wall time of several runs (the shell's clock around GNU time, which adds about a
# millisecond) and the largest peak resident size (GNU time). Then the floor: the same pages
# written by bench_pdfboden (QPdfWriter alone, the texts at the places the batch print put them)
# at zlib's default level and at the batch print's level 3, and the batch print's time as a
# ratio to the floor at its own level.
# Call: bench/printing/stapeldruck.sh BUILD_DIR [RUNS [PROGRAM]]  (PROGRAM: another build's
# label program, run on the same data for a comparison)
set -euo pipefail
build=$(realpath "${1:?build directory}")
runs=${2:-7}
programm=$(realpath "${3:-$build/app/Varnelo_Server_Demo}")
ordner=$(mktemp -d)
trap 'rm -rf "$ordner"' EXIT
"$build/bench/printing/bench_stapeldaten" "$ordner/daten" "$build/DATA"
export QT_QPA_PLATFORM=offscreen

# Prints "name  median_ms  peak_MiB" for one command run $runs times after one warm-up; the
# median in microseconds is left in $median_us.
messe() {
  local name=$1
  shift
  "$@" >/dev/null 2>&1 || { echo "$name: the run failed" >&2; return 1; }
  local zeiten=() spitze=0
  for ((i = 0; i < runs; i++)); do
    local anfang ende kib
    anfang=${EPOCHREALTIME/./}
    /usr/bin/time -o "$ordner/zeit" -f '%M' "$@" >/dev/null 2>&1
    ende=${EPOCHREALTIME/./}
    kib=$(tail -n 1 "$ordner/zeit")
    zeiten+=($((ende - anfang)))
    if ((kib > spitze)); then spitze=$kib; fi
  done
  local median
  median=$(printf '%s\n' "${zeiten[@]}" | sort -g | awk '{a[NR]=$1} END {printf "%.1f", a[int((NR+1)/2)] / 1000}')
  median_us=$(printf '%s\n' "${zeiten[@]}" | sort -g | awk '{a[NR]=$1} END {print a[int((NR+1)/2)]}')
  printf '%-34s %8s ms %8.1f MiB\n' "$name" "$median" "$(awk -v k="$spitze" 'BEGIN {print k / 1024}')"
}

declare -A stapel
messe "--help" "$programm" --help
for typ in 1 50 1000 6098; do
  name="batch print, $typ sheets"
  [ "$typ" = 6098 ] && name="1 sheet of 80 labels (6098)"
  messe "$name" "$programm" --print-pdf "$ordner/$typ.pdf" --brand Bench --type "Bench $typ" --data "$ordner/daten"
  stapel[$typ]=$median_us
done

# The floor's plan: the lines of the batch print's own first page.
pdftotext -bbox-layout "$ordner/1.pdf" "$ordner/plan.html"
for typ in 1 50 1000; do
  messe "floor, $typ sheets, zlib default" "$build/bench/printing/bench_pdfboden" "$ordner/plan.html" "$typ" "$ordner/boden.pdf"
  messe "floor, $typ sheets, level 3" "$build/bench/printing/bench_pdfboden_stufe3" "$ordner/plan.html" "$typ" "$ordner/boden.pdf"
  awk -v t="$typ" -v s="${stapel[$typ]}" -v b="$median_us" 'BEGIN {printf "%-34s %8.2fx\n", "batch print / floor, " t " sheets", s / b}'
done

# Codes: 1,000 labels with a QR code each (48 sheets) against the same labels as letters. Every
# code is encoded once, for the check that names unreadable codes and the drawing together.
messe "1,000 labels as QR codes" "$programm" --print-pdf "$ordner/qr.pdf" --brand Bench --type "Bench QR" --data "$ordner/daten"
qr=$median_us
messe "the same 1,000 labels as text" "$programm" --print-pdf "$ordner/qrtext.pdf" --brand Bench --type "Bench QR als Text" --data "$ordner/daten"
awk -v q="$qr" -v t="$median_us" 'BEGIN {printf "%-34s %8.2fx\n", "QR labels / the same as text", q / t}'
