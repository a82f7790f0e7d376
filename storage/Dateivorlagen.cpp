/*
 * Edits and looks up group and template names in one table, each call opening the database file
 * for itself. Rows go by 0-based position, which stays valid between calls only while no earlier
 * row is deleted.
 */
#include "storage/Dateiablage.h"

#include "storage/Datenbank.h"
#include "storage/Tabellenlesen.h"

namespace varnelo::storage {
namespace {

constexpr const char* tabelle = "Inhalt_Feld";

}  // namespace

bool Dateiablage::schreibeGruppenliste(const std::string& datei, int position, const std::string& gruppen) {
  Datenbank db(datei, Oeffnungsmodus::Exklusiv);
  Ergebnismenge m = db.abfrage(tabelle);
  if (m.leer()) return false;
  // A negative position lands on the first row; one at or past the row count leaves no current
  // row, and schreiben then throws Datenbankfehler.
  m.geheZuPosition(position);
  m.schreiben("Aufkleber_Gruppe", gruppen);
  return true;
}

bool Dateiablage::leseGruppenliste(const std::string& datei, int position, std::string& gruppen) {
  Datenbank db(datei, Oeffnungsmodus::Exklusiv);
  Ergebnismenge m = db.abfrage(tabelle);
  if (m.leer()) return false;
  m.geheZuPosition(position);
  gruppen = m.lesen("Aufkleber_Gruppe");
  return true;
}

int Dateiablage::haengeVorlageAn(const std::string& vorlagenDatei, const std::string& name) {
  Datenbank db(vorlagenDatei, Oeffnungsmodus::Exklusiv);
  Ergebnismenge m = db.abfrage(tabelle);
  m.anhaengen();
  // The set still stands where it stood before the append: without this step a filled table would
  // get the name in its first row.
  m.letzteZeile();
  m.schreiben("Aufkleber_Vorlage", name);
  return m.position();
}

int Dateiablage::findeVorlage(const std::string& vorlagenDatei, const std::string& name) {
  Datenbank db(vorlagenDatei, Oeffnungsmodus::GeteiltLesen);
  Ergebnismenge m = db.abfrage(tabelle);
  if (m.leer()) return -1;
  return m.findeErste("Aufkleber_Vorlage", name).value_or(-1);
}

int Dateiablage::listeVorlagen(const std::string& vorlagenDatei, std::vector<std::string>& liste) {
  return leseSpalteSortiert(vorlagenDatei, tabelle, "Aufkleber_Vorlage", liste) ? static_cast<int>(liste.size()) : 0;
}

}  // namespace varnelo::storage
