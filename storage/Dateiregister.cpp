/*
 * Manages register series, which are stored on two levels. A row in Registernamen links a series
 * (Bezeichnung) to a table (Name) and a count (Anzahl), and that table holds one row with Von and
 * Bis per register. Reading or writing registers first resolves the series through findeTabelle;
 * for a single register erreicheRegister then moves the cursor to it. Creating a series takes both
 * erstelleRegistertabelle and fuegeRegisterserieHinzu, since neither calls the other.
 */
#include "storage/Dateiablage.h"

#include "platform/kern/Zahlen.h"
#include "storage/Datenbank.h"
#include "storage/Tabellenlesen.h"

namespace varnelo::storage {
namespace {

constexpr char registernamen[] = "Registernamen";

// The table name of the series, or nothing when Registernamen is empty or has no such name.
std::optional<std::string> findeTabelle(Datenbank& db, const std::string& serie) {
  Ergebnismenge namen = db.abfrage(registernamen);
  if (namen.leer() || !namen.findeErste("Bezeichnung", serie)) return std::nullopt;
  return namen.lesen("Name");
}

// First row, then one step per register; false when the end comes before r steps are done.
bool erreicheRegister(Ergebnismenge& m, int r) {
  if (m.leer()) return false;
  m.ersteZeile();
  // r counts from 0: r = 0 stays on the first row, r = 2 takes two steps to the third.
  for (int i = 0; i < r; ++i) {
    if (m.amEnde()) return false;
    m.naechsteZeile();
  }
  return true;
}

// Only the first "%d" is replaced: "A%d-%d" with 3 gives "A3-%d". A pattern without it comes back
// unchanged, so every row then gets the same text.
std::string mitZahl(std::string muster, int i) {
  const auto stelle = muster.find("%d");
  if (stelle != std::string::npos) muster.replace(stelle, 2, platform::schreibeGanzzahl(i));
  return muster;
}

}  // namespace

// The count is the one recorded in Anzahl; the rows of the series' table are not counted. When the
// series is not found, aus keeps its value.
bool Dateiablage::leseRegisterAnzahl(const std::string& datei, const std::string& serie, int& aus) {
  Datenbank db(datei, Oeffnungsmodus::GeteiltLesen);
  Ergebnismenge m = db.abfrage(registernamen);
  if (m.leer() || !m.findeErste("Bezeichnung", serie)) return false;
  aus = static_cast<int>(platform::leseGanzzahl(m.lesen("Anzahl")));
  return true;
}

int Dateiablage::listeRegisterserien(const std::string& datei, std::vector<std::string>& aus) {
  return leseSpalteSortiert(datei, registernamen, "Bezeichnung", aus) ? static_cast<int>(aus.size()) : 0;
}

bool Dateiablage::listeRegister(const std::string& datei, const std::string& serie, std::vector<Register>& aus) {
  Datenbank db(datei, Oeffnungsmodus::GeteiltLesen);
  const auto tabelle = findeTabelle(db, serie);
  if (!tabelle) return false;
  Ergebnismenge m = db.abfrage(*tabelle, true);
  if (m.leer()) return false;
  const std::vector<std::string> von = m.spalteListen("Von");
  const std::vector<std::string> bis = m.spalteListen("Bis");
  // Filled apart from aus, so the caller's list is replaced only once both columns have been read.
  std::vector<Register> register_;
  for (std::size_t i = 0; i < von.size() && i < bis.size(); ++i) register_.push_back({von[i], bis[i]});
  aus = std::move(register_);
  return true;
}

bool Dateiablage::leseRegister(const std::string& datei, const std::string& serie, int r, Register& aus) {
  Datenbank db(datei, Oeffnungsmodus::GeteiltSchreiben);
  const auto tabelle = findeTabelle(db, serie);
  if (!tabelle) return false;
  Ergebnismenge m = db.abfrage(*tabelle, true);
  if (!erreicheRegister(m, r)) return false;
  // Both columns are read before aus is touched, so an error in the second read leaves the
  // caller's register as it was.
  Register gelesen{m.lesen("Von"), m.lesen("Bis")};
  aus = std::move(gelesen);
  return true;
}

bool Dateiablage::schreibeRegister(const std::string& datei, const std::string& serie, int r, const std::string& von,
                                   const std::string& bis) {
  Datenbank db(datei, Oeffnungsmodus::GeteiltSchreiben);
  const auto tabelle = findeTabelle(db, serie);
  if (!tabelle) return false;
  Ergebnismenge m = db.abfrage(*tabelle);
  // Only an existing register is changed; nothing is appended when the series or the row is not
  // found.
  if (!erreicheRegister(m, r)) return false;
  m.schreiben("Von", von);
  m.schreiben("Bis", bis);
  return true;
}

bool Dateiablage::fuegeRegisterserieHinzu(const std::string& datei, const std::string& tabelle,
                                          const std::string& serie, int anzahl) {
  Datenbank db(datei, Oeffnungsmodus::GeteiltSchreiben);
  Ergebnismenge m = db.abfrage(registernamen);
  m.anhaengen();
  // The three writes go to the current row, so this must come after the append and before them.
  m.letzteZeile();
  m.schreiben("Name", tabelle);
  m.schreiben("Bezeichnung", serie);
  m.schreiben("Anzahl", platform::schreibeGanzzahl(anzahl));
  return true;
}

void Dateiablage::erstelleRegistertabelle(const std::string& datei, const std::string& tabelle, int anzahl,
                                          const std::string& vonMuster, const std::string& bisMuster) {
  Datenbank db(datei, Oeffnungsmodus::GeteiltSchreiben);
  // Table and placeholders appear together: a failure leaves no half-filled series behind.
  Transaktion t = db.transaktion();
  db.tabelleErstellen(tabelle, {{"Von", 255}, {"Bis", 255}});
  Ergebnismenge m = db.abfrage(tabelle);
  // Numbering starts at 1 while leseRegister counts from 0: with the pattern "A%d" and anzahl 3
  // the rows read A1, A2, A3, and r = 0 finds A1. With anzahl 0 the table stays empty and
  // listeRegister returns false for it.
  for (int i = 1; i <= anzahl; ++i) {
    m.anhaengen();
    m.letzteZeile();
    m.schreiben("Von", mitZahl(vonMuster, i));
    m.schreiben("Bis", mitZahl(bisMuster, i));
  }
  t.bestaetigen();
}

bool Dateiablage::loescheRegisterserie(const std::string& datei, const std::string& serie) {
  Datenbank db(datei, Oeffnungsmodus::GeteiltSchreiben);
  Ergebnismenge m = db.abfrage(registernamen);
  if (m.leer() || !m.findeErste("Bezeichnung", serie)) return false;
  // Only the entry in Registernamen goes. The table with Von and Bis stays in the file, so
  // hatRegistertabelle still finds it.
  m.loeschen();
  return true;
}

// Takes the table's name, not the series' Bezeichnung, and does not look into Registernamen.
bool Dateiablage::hatRegistertabelle(const std::string& datei, const std::string& tabelle) {
  Datenbank db(datei, Oeffnungsmodus::GeteiltLesen);
  return db.hatTabelle(tabelle);
}

}  // namespace varnelo::storage
