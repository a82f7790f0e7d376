// Start-up of the label program to a shown main window with the demo document (headless).
#include <benchmark/benchmark.h>

#include "bench/support/Benchmarkstart.h"

#include <QMdiArea>

#include "Anwendung.h"
#include "CKelvoApp.h"
#include "CMainFrame.h"
#include "app/zustand/Programmzustand.h"
#include "storage/Schluessel.h"
#include "tests/support/Programmordner.h"

// kalt = 1: every start derives the database key again, as the first start of a process does.
static void StartMitDemodokument(benchmark::State& zustand) {
  const bool kalt = zustand.range(0) != 0;
  varnelo::test::Programmordner ordner;
  ordner.setzeDatenPfad();
  for (auto _ : zustand) {
    zustand.PauseTiming();
    varnelo::app::anwendung() = varnelo::editor::Anwendungszustand{};
    if (kalt) varnelo::storage::leereSchluesselspeicher();
    zustand.ResumeTiming();
    varnelo::app::CKelvoApp app;
    app.starten();
    QApplication::processEvents();
    benchmark::DoNotOptimize(app.hauptfenster()->mdiBereich()->subWindowList().size());
  }
}
BENCHMARK(StartMitDemodokument)->ArgName("kalt")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(20);

int main(int argc, char** argv) { return varnelo::bench::laufeBenchmarks<varnelo::app::Anwendung>(argc, argv); }
