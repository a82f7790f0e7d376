#include "storage/Anweisung.h"

#include <sqlite3.h>

#include "storage/Datenbankfehler.h"

namespace varnelo::storage {
namespace {

bool beginntMit(const std::string& text, std::string_view anfang) {
  return text.compare(0, anfang.size(), anfang) == 0;
}

}  // namespace

std::string bezeichner(std::string_view name) {
  std::string aus = "\"";
  for (char c : name) {
    if (c == '"') aus += '"';
    aus += c;
  }
  aus += '"';
  return aus;
}

void wirfEnginefehler(sqlite3* db, const std::string& pfad) {
  const std::string text = db ? sqlite3_errmsg(db) : "out of memory";
  const int code = db ? sqlite3_extended_errcode(db) & 0xFF : SQLITE_NOMEM;
  if (beginntMit(text, "no such table: "))
    throw Datenbankfehler("Die Tabelle \"" + text.substr(15) + "\" gibt es in der Datenbank \"" + pfad + "\" nicht.");
  if (beginntMit(text, "no such column: ")) {
    // The store names columns as "table"."column".
    const std::string name = text.substr(16);
    const std::size_t punkt = name.rfind('.');
    const std::string ort = punkt == std::string::npos ? "" : " der Tabelle \"" + name.substr(0, punkt) + "\"";
    throw Datenbankfehler("Die Spalte \"" + name.substr(punkt == std::string::npos ? 0 : punkt + 1) + "\"" + ort +
                          " gibt es in der Datenbank \"" + pfad + "\" nicht.");
  }
  switch (code) {
    case SQLITE_NOTADB:
      throw Datenbankfehler("Die Datei \"" + pfad + "\" ist keine Datenbank, oder das Kennwort ist falsch (" + text +
                            ").");
    case SQLITE_CORRUPT:
      throw Datenbankfehler("Die Datenbank \"" + pfad + "\" ist beschädigt (" + text + ").");
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
      throw Datenbankfehler("Die Datenbank \"" + pfad + "\" wird gerade von einem anderen Benutzer geändert (" + text +
                            ").");
    case SQLITE_READONLY:
      throw Datenbankfehler("Die Datenbank \"" + pfad + "\" ist schreibgeschützt (" + text + ").");
    default:
      throw Datenbankfehler("Fehler in der Datenbank \"" + pfad + "\": " + text);
  }
}

Anweisung::Anweisung(sqlite3* db, const std::string& sql, const std::string& pfad) : db_(db), pfad_(pfad) {
  if (sqlite3_prepare_v2(db_, sql.c_str(), static_cast<int>(sql.size()), &stmt_, nullptr) != SQLITE_OK) {
    sqlite3_finalize(stmt_);
    wirfEnginefehler(db_, pfad_);
  }
}

Anweisung::~Anweisung() { sqlite3_finalize(stmt_); }

Anweisung& Anweisung::binde(int index, std::string_view text) {
  if (sqlite3_bind_text(stmt_, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT) != SQLITE_OK)
    wirfEnginefehler(db_, pfad_);
  return *this;
}

Anweisung& Anweisung::binde(int index, long long zahl) {
  if (sqlite3_bind_int64(stmt_, index, zahl) != SQLITE_OK) wirfEnginefehler(db_, pfad_);
  return *this;
}

bool Anweisung::schritt() {
  const int rc = sqlite3_step(stmt_);
  if (rc == SQLITE_ROW) return true;
  if (rc == SQLITE_DONE) return false;
  wirfEnginefehler(db_, pfad_);
}

void Anweisung::zuruecksetzen() {
  sqlite3_reset(stmt_);
  sqlite3_clear_bindings(stmt_);
}

std::string Anweisung::text(int spalte) const {
  const auto* daten = sqlite3_column_text(stmt_, spalte);
  if (!daten) return {};
  return std::string(reinterpret_cast<const char*>(daten),
                     static_cast<std::size_t>(sqlite3_column_bytes(stmt_, spalte)));
}

std::string_view Anweisung::textSicht(int spalte) const {
  const auto* daten = sqlite3_column_text(stmt_, spalte);
  if (!daten) return {};
  return {reinterpret_cast<const char*>(daten), static_cast<std::size_t>(sqlite3_column_bytes(stmt_, spalte))};
}

long long Anweisung::zahl(int spalte) const { return sqlite3_column_int64(stmt_, spalte); }

int Anweisung::spaltenAnzahl() const { return sqlite3_column_count(stmt_); }

std::string Anweisung::spaltenName(int spalte) const {
  const char* name = sqlite3_column_name(stmt_, spalte);
  return name ? name : "";
}

void ausfuehren(sqlite3* db, const std::string& sql, const std::string& pfad) {
  Anweisung a(db, sql, pfad);
  while (a.schritt()) {
  }
}

}  // namespace varnelo::storage
