// Printing into a PDF file: 1, 10 and 50 sheets of an A4 format of 3 x 7 labels with 5 text
// fields each, laid out and painted in process (time per sheet); and the batch print of the
// same 1,050 stored labels as a whole process from start to exit, with its peak resident size.
#include <benchmark/benchmark.h>

#include "bench/support/Benchmarkstart.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPrinter>
#include <QTemporaryDir>
#include <memory>

#include "editor/model/Anwendungszustand.h"
#include "editor/model/CKelvoDoc.h"
#include "platform/drucker/Drucker.h"
#include "printing/model/Druckausgabe.h"
#include "storage/Datenbank.h"
#include "storage/Erstellung.h"
#include "storage/Passwort.h"
#include "Stapellauf.h"

namespace {

using namespace varnelo;

const char* const texte[] = {"Buchhaltung", "Rechnungen Eingang", "2024", "Ordner 17 von 40",
                             "Steuerberater Müller & Partner"};

struct Daten {
  QTemporaryDir ordner;
  std::string daten = ordner.path().toStdString() + "/";
  std::string format = daten + "Bench/B21.mdb";
  std::unique_ptr<varnelo::editor::CKelvoDoc> dokument;

  Daten() {
    std::filesystem::create_directories(daten + "Bench");
    const storage::Formatinhalt f = bench::dreiMalSieben();
    bench::schreibeDatenbank(format, [&](storage::Datenbank& db) { storage::schreibeFormattabellen(db, f); });
    bench::schreibeDatenbank(daten + "Marken.mdb", [](storage::Datenbank& db) {
      db.tabelleErstellen("Marken", {{"Markenname"}, {"Verzeichnis"}, {"Text"}});
      bench::haengeZeileAn(db, "Marken", {{"Markenname", "Bench"}, {"Verzeichnis", "Bench/"}, {"Text", "Bench"}});
    });
    bench::schreibeDatenbank(daten + "Bench/Database.mdb", [](storage::Datenbank& db) {
      db.tabelleErstellen("Formate", {{"Name"}, {"Bezeichnung"}});
      bench::haengeZeileAn(db, "Formate", {{"Name", "B21.mdb"}, {"Bezeichnung", "Bench 3 x 7"}});
    });
    // 1,050 stored labels: 50 sheets.
    bench::schreibeDatenbank(daten + "Bench/D_B21.mdb", [](storage::Datenbank& db) {
      std::vector<storage::Textspalte> spalten;
      for (int n = 1; n <= 5; ++n)
        for (const char* basis : {"Text", "Type", "Font"}) spalten.push_back({std::string(basis) + "_" + std::to_string(n)});
      spalten.push_back({"Aufkleber_Gruppe"});
      spalten.push_back({"Aufkleber_Vorlage"});
      db.tabelleErstellen("Inhalt_Feld", spalten);
      storage::Ergebnismenge m = db.abfrage("Inhalt_Feld");
      for (int r = 0; r < 1050; ++r) {
        m.anhaengen();
        m.letzteZeile();
        for (int n = 1; n <= 5; ++n) {
          m.schreiben("Text_" + std::to_string(n), texte[n - 1]);
          m.schreiben("Type_" + std::to_string(n), "0;0;0;;0; ");
          m.schreiben("Font_" + std::to_string(n), "Arial;0;-16;400;0;0;0;0;");
        }
      }
    });

    varnelo::editor::anwendung().datenVerzeichnis = daten;
    varnelo::editor::anwendung().vorgaben.schrift.name = "Arial";
    varnelo::editor::anwendung().vorgaben.schrift.hoehe = -16;
    dokument = std::make_unique<varnelo::editor::CKelvoDoc>();
    varnelo::editor::Oeffnungsauftrag auftrag;
    auftrag.formatDatei = format;
    dokument->aufbauen(auftrag, varnelo::editor::anwendung());
    for (int i = 0; i < 21; ++i)
      for (int j = 0; j < 5; ++j) dokument->Aufkleber[i].Felder[j].Text = texte[j];
  }

};

Daten& daten() {
  static Daten d;
  return d;
}

void BM_BogenInPdf(benchmark::State& state) {
  Daten& d = daten();
  const int bogen = static_cast<int>(state.range(0));
  std::vector<varnelo::printing::PrintRow> zeilen;
  for (int k = 0; k < bogen * 21; ++k) zeilen.push_back(varnelo::printing::druckzeile(d.dokument->Aufkleber[k % 21], k + 1));
  const std::string pdf = d.daten + "bench.pdf";
  QElapsedTimer uhr;
  qint64 gesamt = 0;
  for (auto _ : state) {
    uhr.start();
    // Layout included: groups, the sheet read from the format database, pages, painting.
    const varnelo::printing::PrintGroup gruppe = bildeGruppen(zeilen).front();
    const varnelo::printing::Druckbogen b = varnelo::printing::leseDruckbogen(d.format);
    QPrinter drucker(QPrinter::HighResolution);
    richteDruckerEin(drucker, *varnelo::platform::findeDrucker(platform::pdfDruckerName), QString::fromStdString(pdf));
    if (!druckeGruppe(drucker, gruppe, b, 1, {})) state.SkipWithError("PDF not written");
    gesamt += uhr.nsecsElapsed();
  }
  state.counters["ms_je_Bogen"] = static_cast<double>(gesamt) / 1e6 / static_cast<double>(state.iterations()) / bogen;
}
BENCHMARK(BM_BogenInPdf)->Arg(1)->Arg(10)->Arg(50)->Unit(benchmark::kMillisecond);

// The whole program: start, read 1,050 stored labels, write 50 pages, exit.
void BM_StapeldruckProzess(benchmark::State& state) {
  Daten& d = daten();
  const std::string pdf = d.daten + "stapel.pdf";
  long spitze = 0;
  for (auto _ : state) {
    const std::optional<long> kib = bench::stapeldruckSpitze(VARNELO_PROGRAMM, pdf, "Bench", "Bench 3 x 7", d.daten);
    if (!kib) state.SkipWithError("batch print failed");
    spitze = std::max(spitze, kib.value_or(0));
  }
  state.counters["Spitze_MiB"] = static_cast<double>(spitze) / 1024.0;
}
BENCHMARK(BM_StapeldruckProzess)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) { return varnelo::bench::laufeBenchmarks<QApplication>(argc, argv); }
