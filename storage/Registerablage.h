#pragma once
// The register series of register.mdb (Registerstore.h), in the file or on the server
// (Archivablage.h). Results: true = 1, false = 0 (not found, empty table); engine errors
// (missing file or table, locked file) throw Datenbankfehler.
#include <string>
#include <vector>

#include "storage/Registerstore.h"

namespace varnelo::storage {

class Registerablage {
 public:
  virtual ~Registerablage() = default;

  // Anzahl of the series; aus stays untouched when the series is not found.
  virtual bool leseRegisterAnzahl(const std::string& datei, const std::string& serie, int& aus) = 0;
  // Every Bezeichnung in table order; the number of rows. 0 leaves the list untouched.
  virtual int listeRegisterserien(const std::string& datei, std::vector<std::string>& aus) = 0;
  // Every register of the series in row order (read-only); aus stays untouched on false.
  virtual bool listeRegister(const std::string& datei, const std::string& serie, std::vector<Register>& aus) = 0;
  // Register r (0-based). False when the series is not found, a table is empty or the end is
  // met while stepping towards r; r equal to the number of rows has no current row (an error).
  virtual bool leseRegister(const std::string& datei, const std::string& serie, int r, Register& aus) = 0;
  // Writes Von, then Bis, each committed on its own; reaches the row like leseRegister.
  virtual bool schreibeRegister(const std::string& datei, const std::string& serie, int r, const std::string& von,
                                const std::string& bis) = 0;
  // Appends the Registernamen row (Name, Bezeichnung, Anzahl written one by one).
  virtual bool fuegeRegisterserieHinzu(const std::string& datei, const std::string& tabelle, const std::string& serie,
                                       int anzahl) = 0;
  // Creates the series table with n placeholder rows: Von and Bis are the patterns with "%d"
  // replaced by i = 1 .. n ("_von%d" gives _von1, _von2, ...).
  virtual void erstelleRegistertabelle(const std::string& datei, const std::string& tabelle, int anzahl,
                                       const std::string& vonMuster, const std::string& bisMuster) = 0;
  // Deletes the first Registernamen row of the series; its table stays in the file.
  virtual bool loescheRegisterserie(const std::string& datei, const std::string& serie) = 0;
  // True when the file holds a table of that name (letter case does not count).
  virtual bool hatRegistertabelle(const std::string& datei, const std::string& tabelle) = 0;
};

}  // namespace varnelo::storage
