// Filling the archive list of a brand with 20 label types of 5,000 stored labels each
// (100,000 rows): the open dialog in mode 0 (dialog and model), and a text search over the
// same archives. Headless.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <QApplication>
#include <filesystem>
#include <string>
#include <vector>

#include "archive/model/Archivliste.h"
#include "archive/dialoge/COpen.h"
#include "archive/model/Listenmodell.h"
#include "editor/model/Anwendungszustand.h"
#include "storage/Datenbank.h"
#include "storage/Erstellung.h"
#include "storage/Passwort.h"

namespace {

using namespace varnelo;

constexpr int typen = 20;
constexpr int schilderJeTyp = 5000;
constexpr int felder = 5;

class Marke {
 public:
  Marke() {
    std::string muster = (std::filesystem::temp_directory_path() / "varnelo-liste-XXXXXX").string();
    if (!mkdtemp(muster.data())) std::abort();
    daten_ = muster + "/";
    const std::string ordner = daten_ + "Kestra/";
    std::filesystem::create_directories(ordner);
    std::vector<std::pair<std::string, std::string>> katalog;
    for (int t = 0; t < typen; ++t) {
      const std::string name = "Typ" + std::to_string(t) + ".mdb";
      katalog.emplace_back(name, "Schildtyp " + std::to_string(t));
      legeFormatAn(ordner + name);
      legeArchivAn(ordner + "D_" + name, t);
    }
    const std::string datei = ordner + "Database.mdb";
    storage::Datenbank::erstellen(datei, storage::datenbankPasswort());
    storage::Datenbank db(datei, storage::Oeffnungsmodus::GeteiltSchreiben);
    storage::Transaktion tr = db.transaktion();
    db.tabelleErstellen("Formate", {{"Name", 255}, {"Bezeichnung", 255}});
    storage::Ergebnismenge m = db.abfrage("Formate");
    for (const auto& [name, bezeichnung] : katalog) {
      m.anhaengen();
      m.letzteZeile();
      m.schreiben("Name", name);
      m.schreiben("Bezeichnung", bezeichnung);
    }
    tr.bestaetigen();
    varnelo::editor::Anwendungszustand& z = varnelo::editor::anwendung();
    z.datenVerzeichnis = daten_;
    z.marke = {"Kestra", "Ordnerrücken von Kestra", "Kestra/"};
  }
  ~Marke() { std::filesystem::remove_all(daten_); }

 private:
  static void legeFormatAn(const std::string& pfad) {
    storage::Bogenbeschreibung b;
    b.pfad = pfad;
    b.aufkleberAnzahl = 10;
    b.bogenBreite = 210;
    b.bogenHoehe = 297;
    b.bogenName = "Bogen";
    b.felderJeAufkleber = felder;
    b.aufkleberW = 60;
    b.aufkleberH = 25;
    b.aufkleberSchrittY = 1;
    b.feldW = 50;
    b.feldH = 4;
    b.feldSchrittY = 0;
    storage::erstelleFormatdatenbank(b);
  }
  static void legeArchivAn(const std::string& pfad, int typ) {
    storage::Datenbank::erstellen(pfad, storage::datenbankPasswort());
    storage::Datenbank db(pfad, storage::Oeffnungsmodus::GeteiltSchreiben);
    storage::Transaktion tr = db.transaktion();
    std::vector<storage::Textspalte> spalten;
    for (int n = 1; n <= felder; ++n)
      for (const char* basis : {"Text", "Type", "Font"}) spalten.push_back({std::string(basis) + "_" + std::to_string(n), 255});
    spalten.push_back({"Aufkleber_Gruppe", 255});
    spalten.push_back({"Aufkleber_Vorlage", 255});
    db.tabelleErstellen("Inhalt_Feld", spalten);
    storage::Ergebnismenge m = db.abfrage("Inhalt_Feld");
    const char* woerter[] = {"Rechnungen", "Verträge", "Personal", "Steuern", "Korrespondenz"};
    for (int i = 0; i < schilderJeTyp; ++i) {
      m.anhaengen();
      m.letzteZeile();
      m.schreiben("Text_1", std::string(woerter[i % 5]) + " " + std::to_string(typ));
      m.schreiben("Text_2", std::to_string(1990 + i % 35));
      m.schreiben("Type_2", "2;0;1;;0; ");
      m.schreiben("Text_3", "Ordner " + std::to_string(i));
      m.schreiben("Text_4", "Abteilung Nord\r\nSchrank " + std::to_string(i % 40));
      m.schreiben("Font_1", "Arial;0;-16;700;0;0;0;0; ");
      m.schreiben("Aufkleber_Gruppe", i % 3 ? "Einkauf;" : "Lager;Vertrieb;");
    }
    tr.bestaetigen();
  }
  std::string daten_;
};

Marke& marke() {
  static Marke m;
  return m;
}

archive::Markenablage ablage() {
  return {varnelo::editor::anwendung().katalogDatei(), varnelo::editor::anwendung().markenOrdner()};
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

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication qt(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
