#pragma once
// The register series of register.mdb: table Registernamen (Name, Bezeichnung, Anzahl) lists
// every series, and each series has a table of its own (Von, Bis), one row per register.
// A series is named by its Bezeichnung everywhere; its table name stays inside the store.
// Every call opens the file for that call only. Results: true = 1, false = 0 (not found,
// empty table); engine errors (missing file or table, locked file) throw Datenbankfehler.
#include <string>
#include <vector>

namespace varnelo::storage {

struct Register {
  std::string von, bis;
};

// "Von - Bis", or Von alone when Bis is empty: the text of a register in lists and on labels.
std::string registerText(const Register& r);

// Anzahl of the series; aus stays untouched when the series is not found.
bool leseRegisterAnzahl(const std::string& datei, const std::string& serie, int& aus);
// Every Bezeichnung in table order; the number of rows. 0 leaves the list untouched.
int listeRegisterserien(const std::string& datei, std::vector<std::string>& aus);
// Every register of the series in row order (read-only); aus stays untouched on false.
bool listeRegister(const std::string& datei, const std::string& serie, std::vector<Register>& aus);
// Register r (0-based). False when the series is not found, a table is empty or the end is
// met while stepping towards r; r equal to the number of rows has no current row (an error).
bool leseRegister(const std::string& datei, const std::string& serie, int r, Register& aus);
// Writes Von, then Bis, each committed on its own; reaches the row like leseRegister.
bool schreibeRegister(const std::string& datei, const std::string& serie, int r,
                      const std::string& von, const std::string& bis);
// Appends the Registernamen row (Name, Bezeichnung, Anzahl written one by one).
bool fuegeRegisterserieHinzu(const std::string& datei, const std::string& tabelle,
                             const std::string& serie, int anzahl);
// Creates the series table with n placeholder rows: Von and Bis are the patterns with "%d"
// replaced by i = 1 .. n ("_von%d" gives _von1, _von2, ...).
void erstelleRegistertabelle(const std::string& datei, const std::string& tabelle, int anzahl,
                             const std::string& vonMuster, const std::string& bisMuster);
// Deletes the first Registernamen row of the series; its table stays in the file.
bool loescheRegisterserie(const std::string& datei, const std::string& serie);
// True when the file holds a table of that name (letter case does not count).
bool hatRegistertabelle(const std::string& datei, const std::string& tabelle);

}  // namespace varnelo::storage
