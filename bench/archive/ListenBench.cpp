// Filling the archive list of a brand with 20 label types of 5,000 stored labels each
// (100,000 rows): the open dialog in mode 0 (dialog and model), and a text search over the
// same archives. Headless.
#include <benchmark/benchmark.h>

#include <stdlib.h>
#include "bench/support/Benchmarkstart.h"

#include <QApplication>
#include <filesystem>
#include <string>
#include <vector>

#include "app/zustand/Programmzustand.h"
#include "archive/dialoge/COpen.h"
#include "archive/model/Archivliste.h"
#include "archive/model/Listenmodell.h"
#include "bench/support/Archivmarke.h"
#include "bench/support/Benchmarke.h"

namespace {

using namespace varnelo;

constexpr int typen = 20;
constexpr int schilderJeTyp = 5000;

using Marke = bench::Benchmarke;

Marke& marke() {
  static Marke m("varnelo-liste", typen, schilderJeTyp);
  return m;
}

archive::Markenablage ablage() {
  return {varnelo::app::anwendung().katalogDatei(), varnelo::app::anwendung().markenOrdner()};
}

void ListeAlle(benchmark::State& zustand) {
  marke();
  std::size_t zeilen = 0;
  for (auto _ : zustand) zeilen = archive::fuelleListe(ablage(), {}, archive::Listenart::Oeffnen).size();
  zustand.counters["Zeilen"] = static_cast<double>(zeilen);
}
BENCHMARK(ListeAlle)->Unit(benchmark::kMillisecond);

void OeffnenDialogAlle(benchmark::State& zustand) {
  marke();
  archive::COpen dialog(nullptr);
  for (auto _ : zustand) dialog.fuelleListe();
  zustand.counters["Zeilen"] = dialog.modell()->rowCount();
}
BENCHMARK(OeffnenDialogAlle)->Unit(benchmark::kMillisecond);

void Textsuche(benchmark::State& zustand) {
  marke();
  archive::Filterzustand filter;
  filter.modus = archive::Filtermodus::Textsuche;
  // Contains, letter case ignored: every text of every row is compared.
  filter.suche = {"schrank 1", false, false, false};
  std::size_t zeilen = 0;
  for (auto _ : zustand) zeilen = archive::fuelleListe(ablage(), filter, archive::Listenart::Oeffnen).size();
  zustand.counters["Zeilen"] = static_cast<double>(zeilen);
}
BENCHMARK(Textsuche)->Unit(benchmark::kMillisecond);

void JahrgangsListe(benchmark::State& zustand) {
  marke();
  for (auto _ : zustand)
    benchmark::DoNotOptimize(archive::fuelleListe(ablage(), {}, archive::Listenart::Jahrgang).size());
}
BENCHMARK(JahrgangsListe)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return varnelo::bench::laufeBenchmarks<QApplication>(argc, argv); }
