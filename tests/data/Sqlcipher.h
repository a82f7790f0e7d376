#pragma once
// The installed database files read back through the sqlcipher command-line client: a second
// reader, independent of the store that wrote them.
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace varnelo::daten::test {

std::string datenOrdner();  // with a trailing "/"
const std::string& passwort();

struct Tabelle {
  std::vector<std::string> spalten;
  std::vector<std::vector<std::string>> zeilen;  // natural order
  int nichtText = 0;                             // values not stored as TEXT

  int anzahl() const { return static_cast<int>(zeilen.size()); }
  // Throws std::out_of_range for a missing row or column.
  const std::string& wert(int zeile, const std::string& spalte) const;
  std::vector<std::string> spalte(const std::string& spalte) const;
};

struct Datenbankinhalt {
  std::vector<std::string> tabellenNamen;  // creation order
  std::map<std::string, Tabelle> tabellen;
  const Tabelle& tabelle(const std::string& name) const;  // throws when missing
};

struct Aufruf {
  bool erfolgreich = false;
  std::string ausgabe, fehler;
};

// Runs the SQL on the file; the key is set first when a password is given.
Aufruf sqlcipher(const std::string& datei, const std::optional<std::string>& schluessel, const std::string& sql);

// Every table of the file with the build's password; each file is read once per test run.
// Throws std::runtime_error when the client fails.
const Datenbankinhalt& inhalt(const std::string& datei);

// All database files below the data folder, relative to it, sorted.
std::vector<std::string> alleDatenbanken();

// Value formats of the stored numbers.
bool istMass(const std::string& text);      // "%3.1f"
bool istGanzzahl(const std::string& text);  // "%d"
double alsMass(const std::string& text);

}  // namespace varnelo::daten::test
