// Cost of the store primitives on real protected files: the first open of a process (key
// derivation), later opens, a positioned read, bulk appends and the archive write of a field.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "storage/Archiv.h"
#include "storage/Archivablage.h"
#include "storage/Datenbank.h"
#include "storage/Passwort.h"
#include "storage/Schluessel.h"

namespace {

using namespace varnelo::storage;

// Owns a fresh temporary directory and deletes it with everything in it on destruction. Each
// benchmark declares it first, so it goes last, after the databases opened inside the loop are
// closed.
class Ordner {
 public:
  Ordner() {
    std::string muster = (std::filesystem::temp_directory_path() / "varnelo-bench-XXXXXX").string();
    // mkdtemp writes the generated name into the X characters of `muster`, hence the mutable
    // string. Without a directory nothing can be measured, so failure ends the process.
    if (!mkdtemp(muster.data())) std::abort();
    pfad_ = muster;
  }
  ~Ordner() { std::filesystem::remove_all(pfad_); }
  std::string datei(const std::string& name) const { return pfad_ + "/" + name; }

 private:
  std::string pfad_;
};

// A protected format-like file with one table of a few rows.
std::string legeAn(const Ordner& ordner, const std::string& name) {
  // The file is closed again when this returns: `t` and `m` are declared after `db` and so are
  // destroyed before it.
  const std::string datei = ordner.datei(name);
  Datenbank::erstellen(datei, datenbankPasswort());
  Datenbank db(datei, Oeffnungsmodus::GeteiltSchreiben);
  Transaktion t = db.transaktion();
  db.tabelleErstellen("Aufkleber", {{"Aufkleber_X", 9}, {"Aufkleber_Y", 9}, {"Aufkleber_W", 9}});
  Ergebnismenge m = db.abfrage("Aufkleber");
  // The 21 rows hold "0.0" to "20.0" in Aufkleber_X; the other two columns are not written.
  for (int i = 0; i < 21; ++i) {
    m.anhaengen();
    m.letzteZeile();
    m.schreiben("Aufkleber_X", std::to_string(i) + ".0");
  }
  t.bestaetigen();
  return datei;
}

void ErsteOeffnung(benchmark::State& state) {
  Ordner ordner;
  const std::string datei = legeAn(ordner, "a.mdb");
  for (auto _ : state) {
    state.PauseTiming();
    // Emptied with the clock stopped before every open, so that each iteration pays for the key
    // again and not just the first. Closing `db` at the end of the iteration is inside the
    // measured time.
    leereSchluesselspeicher();
    state.ResumeTiming();
    Datenbank db(datei, Oeffnungsmodus::GeteiltLesen);
  }
}
BENCHMARK(ErsteOeffnung)->Unit(benchmark::kMillisecond);

void SpaetereOeffnungAndererDateien(benchmark::State& state) {
  Ordner ordner;
  std::vector<std::string> dateien;
  for (int i = 0; i < 20; ++i) dateien.push_back(legeAn(ordner, "f" + std::to_string(i) + ".mdb"));
  std::size_t i = 0;
  for (auto _ : state) {
    // Goes round the 20 files in turn, so no file is opened twice in a row. Unlike in
    // ErsteOeffnung, the key store is not emptied.
    Datenbank db(dateien[i++ % dateien.size()], Oeffnungsmodus::GeteiltLesen);
  }
}
BENCHMARK(SpaetereOeffnungAndererDateien)->Unit(benchmark::kMicrosecond);

void OeffnenUndZeileLesen(benchmark::State& state) {
  Ordner ordner;
  const std::string datei = legeAn(ordner, "a.mdb");
  for (auto _ : state) {
    Datenbank db(datei, Oeffnungsmodus::GeteiltLesen);
    Ergebnismenge m = db.abfrage("Aufkleber", true);
    // Must lie inside the 21 rows that legeAn writes.
    m.geheZuPosition(7);
    // Keeps the compiler from dropping the read, whose result is otherwise unused.
    benchmark::DoNotOptimize(m.lesen("Aufkleber_X"));
  }
}
BENCHMARK(OeffnenUndZeileLesen)->Unit(benchmark::kMicrosecond);

// 1,000 rows of three columns in one open; arg 1 bundles them into one transaction, arg 0
// commits every append and every column on its own.
void TausendZeilenAnhaengen(benchmark::State& state) {
  Ordner ordner;
  int nummer = 0;
  for (auto _ : state) {
    state.PauseTiming();
    // A new file per iteration (z0.mdb, z1.mdb, ...), so that each run appends to an empty table.
    const std::string datei = ordner.datei("z" + std::to_string(nummer++) + ".mdb");
    Datenbank::erstellen(datei, datenbankPasswort());
    {
      // The inner scope closes this connection before the clock resumes; the timed part opens the
      // file itself.
      Datenbank db(datei, Oeffnungsmodus::GeteiltSchreiben);
      db.tabelleErstellen("Inhalt", {{"A", 255}, {"B", 255}, {"C", 255}});
    }
    state.ResumeTiming();
    Datenbank db(datei, Oeffnungsmodus::GeteiltSchreiben);
    // Declared after `db`, so a transaction ends before its database closes. With arg 0 it stays
    // empty.
    std::optional<Transaktion> t;
    if (state.range(0)) t.emplace(db);
    Ergebnismenge m = db.abfrage("Inhalt");
    for (int i = 0; i < 1000; ++i) {
      m.anhaengen();
      m.letzteZeile();
      m.schreiben("A", "Ordner " + std::to_string(i));
      m.schreiben("B", "12.5");
      m.schreiben("C", "Arial;0;-16;700;0;0;0;0; ");
    }
    // Inside the timed part, so the bundled run includes the cost of its commit.
    if (t) t->bestaetigen();
  }
  // Reports the rate in rows, not in iterations.
  state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(TausendZeilenAnhaengen)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

// One field of a label stored as the label program does it: one open, three commits.
void GespeichertesFeldSchreiben(benchmark::State& state) {
  Ordner ordner;
  const std::string datei = ordner.datei("D_a.mdb");
  Datenbank::erstellen(datei, datenbankPasswort());
  {
    Datenbank db(datei, Oeffnungsmodus::GeteiltSchreiben);
    db.tabelleErstellen(
        "Inhalt_Feld",
        {{"Text_1", 255}, {"Type_1", 255}, {"Font_1", 255}, {"Aufkleber_Gruppe", 255}, {"Aufkleber_Vorlage", 255}});
  }
  // This untimed call passes -1 and returns a row number; the timed calls pass that number, so
  // they rewrite one row.
  const int zeile = archivablage(datei).schreibeGespeichertesFeld(datei, 0, -1, "Text", {}, "");
  for (auto _ : state)
    archivablage(datei).schreibeGespeichertesFeld(datei, 0, zeile, "Ordner 2024", {}, "Arial;0;-16;700;0;0;0;0; ");
}
BENCHMARK(GespeichertesFeldSchreiben)->Unit(benchmark::kMillisecond);

}  // namespace

// Expands to main(), so it has to stand outside the unnamed namespace.
BENCHMARK_MAIN();
