// The archive on a PostgreSQL server (bench/support/Benchserver.h): moving 100,000 stored
// labels (20 label types of 5,000) from the files to the server, and the open dialog's list
// over them read from the server, model alone and dialog filled.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <QApplication>
#include <filesystem>
#include <string>

#include "app/zustand/Programmzustand.h"
#include "archive/dialoge/COpen.h"
#include "archive/model/Archivliste.h"
#include "archive/model/Listenmodell.h"
#include "bench/support/Benchmarke.h"
#include "bench/support/Benchmarkstart.h"
#include "bench/support/Benchserver.h"
#include "storage/Archivablage.h"
#include "storage/Archivumzug.h"

namespace {

using namespace varnelo;

constexpr int typen = 20;
constexpr int schilderJeTyp = 5000;

// A server that holds the whole archive, moved there once.
class Marke : public bench::Benchmarke {
 public:
  Marke() : Benchmarke("varnelo-server", typen, schilderJeTyp) {}
  const std::string& server() {
    if (server_.empty()) {
      server_ = bench::benchDatenbank();
      if (!server_.empty()) storage::archivAufServer(daten(), server_);
    }
    return server_;
  }

 private:
  std::string server_;
};

Marke& marke() {
  static Marke m;
  return m;
}

archive::Markenablage ablage() {
  return {varnelo::app::anwendung().katalogDatei(), varnelo::app::anwendung().markenOrdner()};
}

void Umzug(benchmark::State& zustand) {
  Marke& m = marke();
  int kopiert = 0;
  for (auto _ : zustand) {
    zustand.PauseTiming();
    const std::string server = bench::benchDatenbank();
    zustand.ResumeTiming();
    if (server.empty()) return zustand.SkipWithError("kein Server");
    kopiert = 0;
    for (const auto& p : storage::archivAufServer(m.daten(), server)) kopiert += p.kopiert;
  }
  zustand.counters["Schilder"] = kopiert;
}
// A fresh database per round; VARNELO_BENCH_SERVER names one database, so one round only.
BENCHMARK(Umzug)->Unit(benchmark::kMillisecond)->Iterations(1);

void ListeAlleVomServer(benchmark::State& zustand) {
  Marke& m = marke();
  if (m.server().empty()) return zustand.SkipWithError("kein Server");
  storage::setzeArchivserver(m.daten(), m.server());
  std::size_t zeilen = 0;
  for (auto _ : zustand) zeilen = archive::fuelleListe(ablage(), {}, archive::Listenart::Oeffnen).size();
  zustand.counters["Zeilen"] = static_cast<double>(zeilen);
  storage::setzeArchivserver("", "");
}
BENCHMARK(ListeAlleVomServer)->Unit(benchmark::kMillisecond);

void OeffnenDialogVomServer(benchmark::State& zustand) {
  Marke& m = marke();
  if (m.server().empty()) return zustand.SkipWithError("kein Server");
  storage::setzeArchivserver(m.daten(), m.server());
  archive::COpen dialog(nullptr);
  for (auto _ : zustand) dialog.fuelleListe();
  zustand.counters["Zeilen"] = dialog.modell()->rowCount();
  storage::setzeArchivserver("", "");
}
BENCHMARK(OeffnenDialogVomServer)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) { return varnelo::bench::laufeBenchmarks<QApplication>(argc, argv); }
