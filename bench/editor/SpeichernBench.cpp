// Storing a sheet into its archive: 21 labels x 5 fields (a typical A4 sheet) and the largest
// sheet, 99 labels x 55 fields, as the store command writes them (one open, one transaction),
// first as new labels and then again over their rows (as they are, and with every text changed).
// "Einzeln" is the cost of writing every field on its own (one open and three commits per field)
// for comparison. "AufServer": the same stores into an archive on a PostgreSQL server
// (bench/support/Benchserver.h).
#include <benchmark/benchmark.h>

#include <QTemporaryDir>
#include <filesystem>
#include <memory>

#include "bench/support/Benchserver.h"
#include "editor/model/CKelvoDoc.h"
#include "editor/model/Datenbankpfade.h"
#include "editor/model/Feldattribute.h"
#include "editor/model/Schriftliste.h"
#include "schildtyp/model/Bogenbeschreibung.h"
#include "storage/Archiv.h"
#include "storage/Archivablage.h"
#include "storage/Erstellung.h"

namespace {

using namespace varnelo;

struct Bogen {
  QTemporaryDir ordner;
  std::string format, archiv;
  std::unique_ptr<varnelo::editor::CKelvoDoc> dokument;

  Bogen(int schilder, int felder) {
    format = ordner.path().toStdString() + "/Format.mdb";
    archiv = varnelo::editor::archivPfad(format);
    schildtyp::Bogenbeschreibung b;
    b.pfad = format;
    b.aufkleberAnzahl = schilder;
    b.bogenBreite = 210;
    b.bogenHoehe = 297;
    b.bogenName = "Messbogen";
    b.felderJeAufkleber = felder;
    b.aufkleberW = 60;
    b.aufkleberH = 25;
    b.aufkleberSchrittY = 0;
    b.feldW = 50;
    b.feldH = 5;
    b.feldSchrittY = 0;
    schildtyp::erstelleFormatdatenbank(b);
    varnelo::editor::Anwendungszustand& app = varnelo::editor::anwendung();
    app.datenVerzeichnis = ordner.path().toStdString() + "/";
    app.auftrag.zuruecksetzen();
    app.auftrag.anzahl = 0;
    app.auftrag.formatDatei = format;
    dokument = std::make_unique<varnelo::editor::CKelvoDoc>();
    dokument->aufbauen();
    for (int i = 0; i < schilder; ++i)
      for (int j = 0; j < felder; ++j)
        dokument->Aufkleber[i].Felder[j].Text = "Rechnungen " + std::to_string(i) + "/" + std::to_string(j);
  }
  void aendern(int runde) {
    for (int i = 0; i < dokument->aufkleberAnzahl(); ++i)
      for (int j = 0; j < dokument->bogen().felderJeAufkleber; ++j)
        dokument->Aufkleber[i].Felder[j].Text = "Belege " + std::to_string(runde) + "/" + std::to_string(j);
  }
  void neuesArchiv() {
    std::filesystem::remove(archiv);
    storage::erstelleArchivdatenbank(archiv, dokument->bogen().felderJeAufkleber);
    for (int i = 0; i < dokument->aufkleberAnzahl(); ++i) dokument->Aufkleber[i].alsNeuesSchild();
  }
};

void Neu(benchmark::State& state) {
  Bogen bogen(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  for (auto _ : state) {
    state.PauseTiming();
    bogen.neuesArchiv();
    state.ResumeTiming();
    bogen.dokument->speichern(false);
  }
}

void Ueberschreiben(benchmark::State& state) {
  Bogen bogen(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  bogen.neuesArchiv();
  bogen.dokument->speichern(false);
  for (auto _ : state) bogen.dokument->speichern(false);
}

// Over the stored rows with every text changed since the last round: each row is rewritten.
void UeberschreibenGeaendert(benchmark::State& state) {
  Bogen bogen(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  bogen.neuesArchiv();
  bogen.dokument->speichern(false);
  int runde = 0;
  for (auto _ : state) {
    state.PauseTiming();
    bogen.aendern(++runde);
    state.ResumeTiming();
    bogen.dokument->speichern(false);
  }
}

// The server home: each round stores the sheet as new labels (the archive grows by one sheet
// per round), or over its rows.
void NeuAufServer(benchmark::State& state) {
  Bogen bogen(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  const std::string server = bench::benchDatenbank();
  if (server.empty()) return state.SkipWithError("kein Server");
  storage::setzeArchivserver(bogen.ordner.path().toStdString(), server);
  for (auto _ : state) {
    state.PauseTiming();
    for (int i = 0; i < bogen.dokument->aufkleberAnzahl(); ++i) bogen.dokument->Aufkleber[i].alsNeuesSchild();
    state.ResumeTiming();
    bogen.dokument->speichern(false);
  }
  storage::setzeArchivserver("", "");
}

void UeberschreibenAufServer(benchmark::State& state) {
  Bogen bogen(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  const std::string server = bench::benchDatenbank();
  if (server.empty()) return state.SkipWithError("kein Server");
  storage::setzeArchivserver(bogen.ordner.path().toStdString(), server);
  bogen.dokument->speichern(false);
  for (auto _ : state) bogen.dokument->speichern(false);
  storage::setzeArchivserver("", "");
}

// The per-field way: every field opens the archive and commits its three columns one by one.
void Einzeln(benchmark::State& state) {
  Bogen bogen(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  for (auto _ : state) {
    state.PauseTiming();
    bogen.neuesArchiv();
    state.ResumeTiming();
    varnelo::editor::CKelvoDoc& d = *bogen.dokument;
    for (int i = 0; i < d.aufkleberAnzahl(); ++i) {
      varnelo::editor::AufkleberEintrag& a = d.Aufkleber[i];
      for (int k = 0; k < a.FeldAnzahl; ++k) {
        const varnelo::editor::FeldEintrag& f = a.Felder[k];
        a.ArchivNummer = storage::archivablage(bogen.archiv)
                             .schreibeGespeichertesFeld(bogen.archiv, k, a.ArchivNummer, f.Text, feldattribute(f),
                                                        varnelo::editor::schriftlisteSchreiben(f.Schrift, f.Farbe));
      }
    }
  }
}

}  // namespace

BENCHMARK(Neu)->Args({21, 5})->Args({99, 55})->Unit(benchmark::kMillisecond);
BENCHMARK(Ueberschreiben)->Args({21, 5})->Args({99, 55})->Unit(benchmark::kMillisecond);
BENCHMARK(UeberschreibenGeaendert)->Args({21, 5})->Args({99, 55})->Unit(benchmark::kMillisecond);
BENCHMARK(NeuAufServer)->Args({21, 5})->Args({99, 55})->Unit(benchmark::kMillisecond);
BENCHMARK(UeberschreibenAufServer)->Args({21, 5})->Args({99, 55})->Unit(benchmark::kMillisecond);
// The largest sheet takes about 40 s this way: one round only.
BENCHMARK(Einzeln)->Args({21, 5})->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(Einzeln)->Args({99, 55})->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_MAIN();
