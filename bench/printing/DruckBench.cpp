// Printing into a PDF file: 1, 10 and 50 sheets of an A4 format of 3 x 7 labels with 5 text
// fields each, laid out and painted in process (time per sheet); and the batch print of the
// same 1,050 stored labels as a whole process from start to exit, with its peak resident size.
// The window's print of 1,000 labels with a QR code each against the same labels as text: the
// print dialog's code check and the print, and the preview painted twice (opened, then once
// more), each code encoded as the window does it (once) and as it was (for each use).
#include <benchmark/benchmark.h>

#include "bench/support/Benchmarkstart.h"
#include "schildtyp/model/Bogenbeschreibung.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPrinter>
#include <QTemporaryDir>
#include <memory>

#include "Stapellauf.h"
#include "editor/model/Anwendungszustand.h"
#include "editor/model/CKelvoDoc.h"
#include "editor/model/Codevorrat.h"
#include "editor/model/Strichcode.h"
#include "platform/drucker/Drucker.h"
#include "printing/model/Codehinweise.h"
#include "printing/model/Druckausgabe.h"
#include "storage/Datenbank.h"
#include "storage/Erstellung.h"
#include "storage/Passwort.h"

namespace {

using namespace varnelo;

const char* const texte[] = {"Buchhaltung", "Rechnungen Eingang", "2024", "Ordner 17 von 40",
                             "Steuerberater Müller & Partner"};

struct Daten {
  QTemporaryDir ordner;
  std::string daten = ordner.path().toStdString() + "/";
  std::string format = daten + "Bench/B21.mdb";
  std::string qrFormat = daten + "Bench/BQR.mdb";
  std::unique_ptr<varnelo::editor::CKelvoDoc> dokument;
  // 1,000 labels of one field filling the label, each its own text.
  std::vector<varnelo::editor::AufkleberEintrag> qrSchilder;

  Daten() {
    std::filesystem::create_directories(daten + "Bench");
    const schildtyp::Schildtyp f = bench::dreiMalSieben();
    bench::schreibeDatenbank(format, [&](storage::Datenbank& db) { schildtyp::schreibeFormattabellen(db, f); });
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
        for (const char* basis : {"Text", "Type", "Font"})
          spalten.push_back({std::string(basis) + "_" + std::to_string(n)});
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

    schildtyp::Schildtyp qr = bench::dreiMalSieben();
    qr.felder = {
        {platform::Millimeter(2.5), platform::Millimeter(2.5), platform::Millimeter(65), platform::Millimeter(37), 0}};
    bench::schreibeDatenbank(qrFormat, [&](storage::Datenbank& db) { schildtyp::schreibeFormattabellen(db, qr); });
    varnelo::editor::CKelvoDoc qrDokument;
    varnelo::editor::Oeffnungsauftrag qrAuftrag;
    qrAuftrag.formatDatei = qrFormat;
    qrDokument.aufbauen(qrAuftrag, varnelo::editor::anwendung());
    for (int k = 0; k < 1000; ++k) {
      qrSchilder.push_back(qrDokument.Aufkleber[0]);
      qrSchilder.back().Felder[0].Text = "https://akten.example/ordner/2026-" + std::to_string(k + 1);
      qrSchilder.back().Felder[0].Ausrichtung = 1;
    }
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
  for (int k = 0; k < bogen * 21; ++k)
    zeilen.push_back(varnelo::printing::druckzeile(d.dokument->Aufkleber[k % 21], k + 1));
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

enum class Codelauf { Text, QrJedesMal, QrEinmal };

// state.range(0): the Codelauf; state.range(1): 0 the print (check, then the pages), 1 the
// preview painted twice.
void BM_QrImFenster(benchmark::State& state) {
  Daten& d = daten();
  const auto lauf = static_cast<Codelauf>(state.range(0));
  const bool vorschau = state.range(1) == 1;
  for (auto& a : d.qrSchilder) a.Felder[0].Code = lauf == Codelauf::Text ? "" : "QR:M";
  std::vector<varnelo::printing::PrintRow> zeilen;
  for (std::size_t k = 0; k < d.qrSchilder.size(); ++k)
    zeilen.push_back(varnelo::printing::druckzeile(d.qrSchilder[k], static_cast<int>(k) + 1));
  const varnelo::printing::PrintGroup gruppe = bildeGruppen(zeilen).front();
  const varnelo::printing::Druckbogen b = varnelo::printing::leseDruckbogen(d.qrFormat);
  const std::string pdf = d.daten + "fenster.pdf";
  const std::uint64_t vorher = varnelo::editor::kodierungen();
  for (auto _ : state) {
    // One store a dialog, as the print dialog keeps it for its check, its preview and its print.
    varnelo::editor::Codevorrat vorrat;
    varnelo::editor::Codevorrat* codes = lauf == Codelauf::QrEinmal ? &vorrat : nullptr;
    QPrinter drucker(QPrinter::HighResolution);
    richteDruckerEin(drucker, *varnelo::platform::findeDrucker(platform::pdfDruckerName), QString::fromStdString(pdf));
    if (vorschau) {
      const std::vector<varnelo::printing::Seite> seiten = planeSeiten(gruppe, 1, b.aufkleberJeBogen());
      for (int mal = 0; mal < 2; ++mal)
        if (!druckeSeiten(drucker, b, seiten, {}, codes)) state.SkipWithError("PDF not written");
    } else {
      benchmark::DoNotOptimize(varnelo::printing::codeHinweise(gruppe, 1, b.aufkleberJeBogen(), codes));
      if (!druckeGruppe(drucker, gruppe, b, 1, {}, codes)) state.SkipWithError("PDF not written");
    }
  }
  state.counters["Kodierungen_je_Schild"] = static_cast<double>(varnelo::editor::kodierungen() - vorher) /
                                            static_cast<double>(state.iterations()) /
                                            static_cast<double>(zeilen.size());
}
BENCHMARK(BM_QrImFenster)
    ->ArgNames({"Text0_QrJedesMal1_QrEinmal2", "Vorschau"})
    ->ArgsProduct({{0, 1, 2}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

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
