#!/usr/bin/env bash
# The window's print and preview of 1,000 QR labels (bench_printing's BM_QrImFenster): the
# median of several repetitions for the labels as text, each code encoded for every use and
# each code encoded once, and the time of "once" as a ratio to "every use" with the saving.
# Call: bench/printing/fensterdruck.sh BUILD_DIR [REPETITIONS]
set -euo pipefail
build=$(realpath "${1:?build directory}")
wiederholungen=${2:-5}
export QT_QPA_PLATFORM=offscreen
"$build/bench/printing/bench_printing" --benchmark_filter='^BM_QrImFenster/' \
  --benchmark_repetitions="$wiederholungen" --benchmark_report_aggregates_only=true \
  --benchmark_format=json 2>/dev/null | /usr/bin/python3 -c '
import json, sys
zeiten = {}
for b in json.load(sys.stdin)["benchmarks"]:
    if b.get("aggregate_name") != "median":
        continue
    teile = dict(t.split(":") for t in b["run_name"].split("/")[1:])
    lauf = int(teile["Text0_QrJedesMal1_QrEinmal2"])
    weg = "preview" if teile["Vorschau"] == "1" else "print"
    zeiten[(weg, lauf)] = (b["real_time"], b.get("Kodierungen_je_Schild", 0))
namen = {0: "as text", 1: "each code for every use", 2: "each code once"}
for weg in ("print", "preview"):
    for lauf in (0, 1, 2):
        t, k = zeiten[(weg, lauf)]
        print(f"window {weg:7s} {namen[lauf]:24s} {t:8.1f} ms  {k:.0f} encodings per label")
    einmal, jedesmal = zeiten[(weg, 2)][0], zeiten[(weg, 1)][0]
    print(f"window {weg:7s} once / every use          {einmal / jedesmal:8.2f}x  ({(1 - einmal / jedesmal) * 100:.0f} % faster)")
'
