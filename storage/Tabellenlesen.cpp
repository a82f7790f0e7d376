#include "storage/Tabellenlesen.h"

#include "storage/Anweisung.h"
#include "storage/Datenbank.h"
#include "storage/Datenbankfehler.h"

namespace varnelo::storage {

std::vector<std::vector<std::string>> leseSpalten(Datenbank& db, const std::string& tabelle,
                                                  const std::vector<std::string>& spalten) {
  std::vector<std::vector<std::string>> zeilen;
  if (spalten.empty()) return zeilen;
  // Qualified names: an unknown bare name would read as a text literal instead of failing.
  std::string sql = "SELECT ";
  for (std::size_t i = 0; i < spalten.size(); ++i) {
    if (i) sql += ", ";
    sql += bezeichner(tabelle) + "." + bezeichner(spalten[i]);
  }
  sql += " FROM " + bezeichner(tabelle) + " ORDER BY rowid";
  Anweisung a(db.handle(), sql, db.pfad());
  const int n = static_cast<int>(spalten.size());
  while (a.schritt()) {
    std::vector<std::string>& zeile = zeilen.emplace_back();
    zeile.reserve(spalten.size());
    for (int i = 0; i < n; ++i) zeile.push_back(a.text(i));
  }
  return zeilen;
}

std::vector<std::string> spaltenNamen(Datenbank& db, const std::string& tabelle) {
  if (!db.hatTabelle(tabelle))
    throw Datenbankfehler("Die Tabelle \"" + tabelle + "\" gibt es in der Datenbank \"" +
                          db.pfad() + "\" nicht.");
  // The table-valued pragma functions are not built into every SQLCipher; the pragma itself is.
  Anweisung a(db.handle(), "PRAGMA table_info(" + bezeichner(tabelle) + ")", db.pfad());
  std::vector<std::string> namen;
  while (a.schritt()) namen.push_back(a.text(1));
  return namen;
}

int spaltenAnzahl(Datenbank& db, const std::string& tabelle) {
  return static_cast<int>(spaltenNamen(db, tabelle).size());
}

bool leseSpalteSortiert(const std::string& datei, const std::string& tabelle, const std::string& spalte,
                        std::vector<std::string>& liste) {
  Datenbank db(datei, Oeffnungsmodus::GeteiltLesen);
  Ergebnismenge m = db.abfrage(tabelle, true);
  if (m.leer()) return false;
  liste = m.spalteListen(spalte);
  return true;
}

}  // namespace varnelo::storage
