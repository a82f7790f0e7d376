#pragma once
// One prepared SQL statement of the store. Values are always bound, never spliced into the
// SQL text; names of tables and columns go through bezeichner().
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace varnelo::storage {

// A table or column name as a quoted SQL identifier ("a""b" for a"b).
std::string bezeichner(std::string_view name);

// Throws Datenbankfehler with the engine's text for the last error on the handle.
[[noreturn]] void wirfEnginefehler(sqlite3* db, const std::string& pfad);

class Anweisung {
 public:
  Anweisung(sqlite3* db, const std::string& sql, const std::string& pfad);
  ~Anweisung();
  Anweisung(const Anweisung&) = delete;
  Anweisung& operator=(const Anweisung&) = delete;

  Anweisung& binde(int index, std::string_view text);
  Anweisung& binde(int index, long long zahl);
  // True while a row is there; false when done.
  bool schritt();
  // Ready to run again from the start, without values.
  void zuruecksetzen();
  // A NULL reads as the empty text.
  std::string text(int spalte) const;
  // The same without a copy; valid until the next step or reset.
  std::string_view textSicht(int spalte) const;
  long long zahl(int spalte) const;
  int spaltenAnzahl() const;
  std::string spaltenName(int spalte) const;

 private:
  sqlite3* db_;
  sqlite3_stmt* stmt_ = nullptr;
  const std::string& pfad_;
};

// Runs a statement without values and without result rows.
void ausfuehren(sqlite3* db, const std::string& sql, const std::string& pfad);

}  // namespace varnelo::storage
