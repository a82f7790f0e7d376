/*
 * Reads whole tables, single columns and column names from an SQLite database. leseSpalten
 * collects all rows with one statement, while durchlaufeSpalten passes them to a callback in
 * blocks; both build their column list with auswahl and go by rowid. leseSpalteSortiert opens the
 * file itself, the others use the caller's open database.
 */
#include "storage/Tabellenlesen.h"

#include "storage/Anweisung.h"
#include "storage/Datenbank.h"
#include "storage/Datenbankfehler.h"

#include <limits>
#include <string>

namespace varnelo::storage {
namespace {

// Qualified names: an unknown bare name would read as a text literal instead of failing.
std::string auswahl(const std::string& tabelle, const std::vector<std::string>& spalten) {
  // Each name gets a comma in front: durchlaufeSpalten puts the list behind the rowid, leseSpalten
  // cuts off the first two characters.
  std::string sql;
  for (const std::string& spalte : spalten) sql += ", " + bezeichner(tabelle) + "." + bezeichner(spalte);
  return sql;
}

}  // namespace

std::vector<std::vector<std::string>> leseSpalten(Datenbank& db, const std::string& tabelle,
                                                  const std::vector<std::string>& spalten) {
  std::vector<std::vector<std::string>> zeilen;
  // Without columns the database is not asked at all, so a missing table goes unnoticed here.
  if (spalten.empty()) return zeilen;
  const std::string sql =
      "SELECT " + auswahl(tabelle, spalten).substr(2) + " FROM " + bezeichner(tabelle) + " ORDER BY rowid";
  Anweisung a(db.handle(), sql, db.pfad());
  const int n = static_cast<int>(spalten.size());
  while (a.schritt()) {
    std::vector<std::string>& zeile = zeilen.emplace_back();
    zeile.reserve(spalten.size());
    for (int i = 0; i < n; ++i) zeile.push_back(a.text(i));
  }
  return zeilen;
}

// The callback runs while the block's statement is still open. The row it receives is one buffer,
// refilled for the next row, so it may move values out but must not keep references. `block` must
// be at least 1, or the loop finds no end.
void durchlaufeSpalten(Datenbank& db, const std::string& tabelle, const std::vector<std::string>& spalten,
                       const std::function<bool(std::vector<std::string>&)>& je, int block) {
  if (spalten.empty()) return;
  // Keyed on the rowid: each block goes on after the last row seen, whatever was deleted.
  const std::string sql = "SELECT " + bezeichner(tabelle) + ".rowid" + auswahl(tabelle, spalten) + " FROM " +
                          bezeichner(tabelle) + " WHERE rowid > ?1 ORDER BY rowid LIMIT ?2";
  const int n = static_cast<int>(spalten.size());
  long long letzte = std::numeric_limits<long long>::min();
  std::vector<std::string> zeile;
  for (;;) {
    Anweisung a(db.handle(), sql, db.pfad());
    a.binde(1, letzte);
    a.binde(2, static_cast<long long>(block));
    int gelesen = 0;
    while (a.schritt()) {
      ++gelesen;
      letzte = a.zahl(0);
      zeile.clear();
      for (int i = 0; i < n; ++i) zeile.push_back(a.text(i + 1));
      if (!je(zeile)) return;
    }
    // A short block is the last one: 2500 rows read as 1000, 1000 and 500. With exactly 2000 rows
    // a third statement finds nothing and ends the loop.
    if (gelesen < block) return;
  }
}

std::vector<std::string> spaltenNamen(Datenbank& db, const std::string& tabelle) {
  if (!db.hatTabelle(tabelle))
    throw Datenbankfehler("Die Tabelle \"" + tabelle + "\" gibt es in der Datenbank \"" + db.pfad() + "\" nicht.");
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
  // Checked before the assignment, so an empty table leaves the caller's list alone.
  if (m.leer()) return false;
  liste = m.spalteListen(spalte);
  return true;
}

}  // namespace varnelo::storage
