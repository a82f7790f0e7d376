#include <sqlite3.h>

#include <algorithm>

#include "storage/Anweisung.h"
#include "storage/Datenbank.h"
#include "storage/Vergleich.h"

namespace varnelo::storage {
namespace {

// Column references are qualified with the table: SQLite reads an unknown bare "name" as a
// text literal, a qualified one is an error as it must be.
std::string spalteIn(const std::string& tabelle, const std::string& spalte) {
  return bezeichner(tabelle) + "." + bezeichner(spalte);
}

}  // namespace

Ergebnismenge::Ergebnismenge(Datenbank& db, std::string tabelle, bool nurLesen)
    : db_(&db), tabelle_(std::move(tabelle)), nurLesen_(nurLesen) {
  neuLaden();
}

void Ergebnismenge::neuLaden() {
  rowids_.clear();
  // The natural order is the append order: appended rows get a larger rowid than every row.
  Anweisung a(db_->handle(), "SELECT rowid FROM " + bezeichner(tabelle_) + " ORDER BY rowid", db_->pfad());
  while (a.schritt()) rowids_.push_back(a.zahl(0));
  aktuell_ = 0;
  geloescht_ = false;
}

int Ergebnismenge::zeilenAnzahl() { return static_cast<int>(rowids_.size()); }
bool Ergebnismenge::leer() { return rowids_.empty(); }
bool Ergebnismenge::amEnde() const { return aktuell_ >= static_cast<int>(rowids_.size()); }

void Ergebnismenge::ersteZeile() {
  aktuell_ = 0;
  geloescht_ = false;
}

void Ergebnismenge::letzteZeile() {
  aktuell_ = rowids_.empty() ? 0 : static_cast<int>(rowids_.size()) - 1;
  geloescht_ = false;
}

void Ergebnismenge::naechsteZeile() {
  // After a delete the following row already sits at the current index.
  if (geloescht_) geloescht_ = false;
  else if (!amEnde()) ++aktuell_;
}

void Ergebnismenge::geheZuPosition(int p) {
  ersteZeile();
  aktuell_ = std::clamp(p, 0, static_cast<int>(rowids_.size()));
}

long long Ergebnismenge::aktuelleZeile() const {
  if (amEnde() || geloescht_)
    throw Datenbankfehler("Kein aktueller Datensatz in der Tabelle \"" + tabelle_ + "\" der Datenbank \"" +
                          db_->pfad() + "\".");
  return rowids_[static_cast<std::size_t>(aktuell_)];
}

int Ergebnismenge::position() const {
  aktuelleZeile();
  return aktuell_;
}

void Ergebnismenge::pruefeSchreibbar() const {
  if (nurLesen_)
    throw Datenbankfehler("Die Tabelle \"" + tabelle_ + "\" der Datenbank \"" + db_->pfad() +
                          "\" ist nur zum Lesen geöffnet.");
}

std::string Ergebnismenge::lesen(const std::string& spalte) const {
  const long long zeile = aktuelleZeile();
  Anweisung a(db_->handle(),
              "SELECT " + spalteIn(tabelle_, spalte) + " FROM " + bezeichner(tabelle_) + " WHERE rowid = ?1",
              db_->pfad());
  a.binde(1, zeile);
  if (!a.schritt())
    throw Datenbankfehler("Der Datensatz der Tabelle \"" + tabelle_ + "\" in \"" + db_->pfad() +
                          "\" wurde inzwischen gelöscht.");
  return a.text(0);
}

std::map<std::string, std::string> Ergebnismenge::zeileLesen() const {
  const long long zeile = aktuelleZeile();
  Anweisung a(db_->handle(), "SELECT * FROM " + bezeichner(tabelle_) + " WHERE rowid = ?1", db_->pfad());
  a.binde(1, zeile);
  if (!a.schritt())
    throw Datenbankfehler("Der Datensatz der Tabelle \"" + tabelle_ + "\" in \"" + db_->pfad() +
                          "\" wurde inzwischen gelöscht.");
  std::map<std::string, std::string> werte;
  for (int i = 0; i < a.spaltenAnzahl(); ++i) werte.emplace(a.spaltenName(i), a.text(i));
  return werte;
}

void Ergebnismenge::schreiben(const std::string& spalte, const std::string& wert) {
  pruefeSchreibbar();
  const long long zeile = aktuelleZeile();
  Anweisung& a =
      vorbereitet("UPDATE " + bezeichner(tabelle_) + " SET " + bezeichner(spalte) + " = ?1 WHERE rowid = ?2");
  a.binde(1, wert).binde(2, zeile);
  a.schritt();
  if (sqlite3_changes(db_->handle()) == 0)
    throw Datenbankfehler("Der Datensatz der Tabelle \"" + tabelle_ + "\" in \"" + db_->pfad() +
                          "\" wurde inzwischen gelöscht.");
}

void Ergebnismenge::loeschen() {
  pruefeSchreibbar();
  const long long zeile = aktuelleZeile();
  Anweisung a(db_->handle(), "DELETE FROM " + bezeichner(tabelle_) + " WHERE rowid = ?1", db_->pfad());
  a.binde(1, zeile);
  a.schritt();
  rowids_.erase(rowids_.begin() + aktuell_);
  geloescht_ = true;
}

Anweisung& Ergebnismenge::vorbereitet(const std::string& sql) {
  std::unique_ptr<Anweisung>& a = vorbereitet_[sql];
  if (a) a->zuruecksetzen();
  else a = std::make_unique<Anweisung>(db_->handle(), sql, db_->pfad());
  return *a;
}

void Ergebnismenge::anhaengen() {
  pruefeSchreibbar();
  const bool warAmEnde = amEnde();
  // SQLite hands the rowid of a deleted last row to the next row appended. A label kept open
  // on another workstation would then take the newcomer for its own row; so every file
  // remembers the highest identity it ever gave out (in its user version) and never gives
  // one out twice. Insert and mark succeed or fail together.
  sqlite3* db = db_->handle();
  // Outside a transaction the write lock is taken before the read, as in Transaktion: a
  // deferred read-then-write would fail at once against a competing writer.
  const bool eigeneTransaktion = sqlite3_get_autocommit(db) != 0;
  ausfuehren(db, eigeneTransaktion ? "BEGIN IMMEDIATE" : "SAVEPOINT anhaengen", db_->pfad());
  try {
    long long hoechste = 0;
    {
      Anweisung& a = vorbereitet("PRAGMA user_version");
      if (a.schritt()) hoechste = a.zahl(0);
      a.zuruecksetzen();
    }
    {
      Anweisung& a = vorbereitet("SELECT max(rowid) FROM " + bezeichner(tabelle_));
      if (a.schritt()) hoechste = std::max(hoechste, a.zahl(0));
      a.zuruecksetzen();
    }
    const long long neu = hoechste + 1;
    Anweisung& einfuegen = vorbereitet("INSERT INTO " + bezeichner(tabelle_) + " (rowid) VALUES (?1)");
    einfuegen.binde(1, neu);
    einfuegen.schritt();
    // The user version is a 32-bit header field; beyond it the table's own maximum serves.
    if (neu <= 0x7fffffff) ausfuehren(db, "PRAGMA user_version = " + std::to_string(neu), db_->pfad());
    ausfuehren(db, eigeneTransaktion ? "COMMIT" : "RELEASE anhaengen", db_->pfad());
    rowids_.push_back(neu);
  } catch (...) {
    sqlite3_exec(db, eigeneTransaktion ? "ROLLBACK" : "ROLLBACK TO anhaengen; RELEASE anhaengen", nullptr, nullptr,
                 nullptr);
    throw;
  }
  if (warAmEnde) aktuell_ = static_cast<int>(rowids_.size());
}

void Ergebnismenge::schreiben(const std::vector<std::pair<std::string, std::string>>& werte) {
  if (werte.empty()) return;
  pruefeSchreibbar();
  const long long zeile = aktuelleZeile();
  std::string sql = "UPDATE " + bezeichner(tabelle_) + " SET ";
  for (std::size_t i = 0; i < werte.size(); ++i) {
    if (i) sql += ", ";
    sql += bezeichner(werte[i].first) + " = ?" + std::to_string(i + 1);
  }
  sql += " WHERE rowid = ?" + std::to_string(werte.size() + 1);
  Anweisung& a = vorbereitet(sql);
  for (std::size_t i = 0; i < werte.size(); ++i) a.binde(static_cast<int>(i + 1), werte[i].second);
  a.binde(static_cast<int>(werte.size() + 1), zeile);
  a.schritt();
  if (sqlite3_changes(db_->handle()) == 0)
    throw Datenbankfehler("Der Datensatz der Tabelle \"" + tabelle_ + "\" in \"" + db_->pfad() +
                          "\" wurde inzwischen gelöscht.");
}

std::optional<int> Ergebnismenge::findeErste(const std::string& spalte, const std::string& wert) {
  Anweisung a(db_->handle(),
              "SELECT rowid FROM " + bezeichner(tabelle_) + " WHERE " + spalteIn(tabelle_, spalte) + " = ?1 COLLATE " +
                  sortierungOhneGrossKlein + " ORDER BY rowid",
              db_->pfad());
  a.binde(1, wert);
  // Only rows of this set count; one appended meanwhile by someone else has no position here.
  while (a.schritt())
    if (geheZuKennung(a.zahl(0))) return aktuell_;
  return std::nullopt;
}

std::vector<std::string> Ergebnismenge::spalteListen(const std::string& spalte) const {
  std::vector<std::string> werte;
  Anweisung a(db_->handle(),
              "SELECT " + spalteIn(tabelle_, spalte) + " FROM " + bezeichner(tabelle_) + " ORDER BY rowid",
              db_->pfad());
  while (a.schritt()) werte.push_back(a.text(0));
  return werte;
}

long long Ergebnismenge::kennung() const { return aktuelleZeile(); }

bool Ergebnismenge::geheZuKennung(long long kennung) {
  const auto it = std::lower_bound(rowids_.begin(), rowids_.end(), kennung);
  if (it == rowids_.end() || *it != kennung) return false;
  aktuell_ = static_cast<int>(it - rowids_.begin());
  geloescht_ = false;
  return true;
}

}  // namespace varnelo::storage
