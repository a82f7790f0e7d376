/*
 * Answers questions about the brand list and the label-type catalogue, each with its own shared
 * read-only open of the database. anPosition() and anErsterMit() open the table, settle on a row
 * and pass it to a lambda that copies the wanted columns out; the find and read functions are thin
 * calls to them. The sorted lists are left to leseSpalteSortiert(), and ersterName() reads the
 * name from a table's first row.
 */
#include "storage/Formate.h"

#include "platform/kern/Zahlen.h"
#include "storage/Datenbank.h"
#include "storage/Tabellenlesen.h"

namespace varnelo::storage {
namespace {

constexpr auto lesend = Oeffnungsmodus::GeteiltLesen;

// Runs lies on the table's row at position (the first row, then position steps on); false,
// without running it, when the table is empty.
template <class Lies>
bool anPosition(const std::string& datei, const std::string& tabelle, int position, Lies&& lies) {
  // Declared before m, so the recordset is destroyed first and the database after it.
  Datenbank db(datei, lesend);
  Ergebnismenge m = db.abfrage(tabelle);
  if (m.leer()) return false;
  m.geheZuPosition(position);
  lies(m);
  return true;
}

// Runs lies on the first row whose spalte holds wert; false when there is none.
template <class Lies>
bool anErsterMit(const std::string& datei, const char* tabelle, const char* spalte, const std::string& wert,
                 Lies&& lies) {
  Datenbank db(datei, lesend);
  Ergebnismenge m = db.abfrage(tabelle);
  // The emptiness test comes first, so findeErste() never runs on an empty table.
  if (m.leer() || !m.findeErste(spalte, wert)) return false;
  lies(m);
  return true;
}

}  // namespace

int zaehleSchildtypen(const std::string& katalog) {
  Datenbank db(katalog, lesend);
  return db.abfrage("Formate").zeilenAnzahl();
}

bool leseSchildtyp(const std::string& katalog, int position, std::string& name, std::string& bezeichnung) {
  return anPosition(katalog, "Formate", position, [&](const Ergebnismenge& m) {
    // The name waits in a local until Bezeichnung has been read too, so an engine error in either
    // read leaves both results as they were.
    std::string n = m.lesen("Name");
    bezeichnung = m.lesen("Bezeichnung");
    name = std::move(n);
  });
}

bool findeSchildtyp(const std::string& katalog, const std::string& bezeichnung, std::string& name) {
  return anErsterMit(katalog, "Formate", "Bezeichnung", bezeichnung,
                     [&](const Ergebnismenge& m) { name = m.lesen("Name"); });
}

bool listeSchildtypen(const std::string& katalog, std::vector<std::string>& liste) {
  return leseSpalteSortiert(katalog, "Formate", "Bezeichnung", liste);
}

bool listeMarken(const std::string& markenDatei, std::vector<std::string>& liste) {
  return leseSpalteSortiert(markenDatei, "Marken", "Markenname", liste);
}

bool findeMarke(const std::string& markenDatei, const std::string& markenname, std::string& verzeichnis,
                std::string& text) {
  return anErsterMit(markenDatei, "Marken", "Markenname", markenname, [&](const Ergebnismenge& m) {
    std::string v = m.lesen("Verzeichnis");
    text = m.lesen("Text");
    verzeichnis = std::move(v);
  });
}

namespace {

std::string ersterName(const std::string& markenDatei, const char* tabelle) {
  Datenbank db(markenDatei, lesend);
  Ergebnismenge m = db.abfrage(tabelle);
  // No test for an empty table here: the function has no false to return, so the engine's error
  // has to reach the caller.
  m.ersteZeile();
  return m.lesen("Name");
}

}  // namespace

std::string leseProgrammname(const std::string& markenDatei) { return ersterName(markenDatei, "ProgrammName"); }

std::string leseDefaultStartMarke(const std::string& markenDatei) {
  return ersterName(markenDatei, "DefaultStartMarke");
}

}  // namespace varnelo::storage
