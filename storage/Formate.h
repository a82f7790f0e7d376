#pragma once
// Reads of the brand list and the label-type catalogue. Every call opens its file for that
// call only. (A label type's own file, its format database, is read by schildtyp/model.)
// Results: true = 1, false = 0 (empty table); engine errors throw Datenbankfehler.
#include <string>
#include <vector>

namespace varnelo::storage {

// Catalogue of a brand (Database.mdb, table Formate).
int zaehleSchildtypen(const std::string& katalog);
bool leseSchildtyp(const std::string& katalog, int position, std::string& name, std::string& bezeichnung);
// Name of the first row whose Bezeichnung equals the display name (no regard to case).
bool findeSchildtyp(const std::string& katalog, const std::string& bezeichnung, std::string& name);
// Empties and fills the list; leaves it untouched for an empty table.
bool listeSchildtypen(const std::string& katalog, std::vector<std::string>& liste);

// Brand list (Marken.mdb).
bool listeMarken(const std::string& markenDatei, std::vector<std::string>& liste);
bool findeMarke(const std::string& markenDatei, const std::string& markenname, std::string& verzeichnis,
                std::string& text);
// First row of ProgrammName / DefaultStartMarke; an empty table is an engine error.
std::string leseProgrammname(const std::string& markenDatei);
std::string leseDefaultStartMarke(const std::string& markenDatei);

}  // namespace varnelo::storage
