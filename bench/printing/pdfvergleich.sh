#!/usr/bin/env bash
# Compares the batch print of two builds of the label program: the same data printed by both,
# every word of every page at the same place (pdftotext -bbox, coordinates to 0.01 pt), and the
# sheets of QR codes rendered to the same pixels.
# Call: bench/printing/pdfvergleich.sh OLD_PROGRAM BUILD_DIR
set -euo pipefail
alt=$(realpath "${1:?old program}")
build=$(realpath "${2:?build directory}")
ordner=$(mktemp -d)
trap 'rm -rf "$ordner"' EXIT
"$build/bench/printing/bench_stapeldaten" "$ordner/daten" "$build/DATA"
export QT_QPA_PLATFORM=offscreen
woerter() { pdftotext -bbox "$1" - | grep -E '<(page|word)' | sed -E 's/([0-9]+\.[0-9]{2})[0-9]*/\1/g'; }
fehler=0
for typ in 1 50 6098; do
  for seite in alt neu; do
    programm=$alt
    [ $seite = neu ] && programm=$build/app/Varnelo_Server_Demo
    "$programm" --print-pdf "$ordner/$seite$typ.pdf" --brand Bench --type "Bench $typ" --data "$ordner/daten" --start 3
    woerter "$ordner/$seite$typ.pdf" >"$ordner/$seite$typ.txt"
  done
  if diff -q "$ordner/alt$typ.txt" "$ordner/neu$typ.txt" >/dev/null; then
    echo "Bench $typ: $(grep -c '<word' "$ordner/neu$typ.txt") words, the same"
  else
    echo "Bench $typ: different"; diff "$ordner/alt$typ.txt" "$ordner/neu$typ.txt" | head -20; fehler=1
  fi
done
for seite in alt neu; do
  programm=$alt
  [ $seite = neu ] && programm=$build/app/Varnelo_Server_Demo
  "$programm" --print-pdf "$ordner/${seite}qr.pdf" --brand Bench --type "Bench QR" --data "$ordner/daten"
  pdftoppm -r 150 -gray "$ordner/${seite}qr.pdf" "$ordner/${seite}qr"
done
gleich=0 anders=0
for bild in "$ordner"/altqr-*.pgm; do
  if cmp -s "$bild" "${bild/altqr/neuqr}"; then gleich=$((gleich + 1)); else anders=$((anders + 1)); fi
done
if ((anders == 0 && gleich > 0)); then
  echo "Bench QR: $gleich pages, the same pixels"
else
  echo "Bench QR: $anders of $((gleich + anders)) pages different"; fehler=1
fi
exit $fehler
