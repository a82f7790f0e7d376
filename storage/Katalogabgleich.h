#pragma once
// Bringing a data directory's catalogue up to date with the installed one of a package: the
// label types the package added appear (format database, catalogue row in the package's
// order, empty archive), those it corrected are replaced (format database, catalogue row), the
// brands it added join the brand list. Only what the data directory's record (Paketkatalog.h)
// lists as brought by the package is replaced; archives, templates, the register series,
// settings, calibrations and groups, and the user's own types and brands are never touched. A
// type the package dropped stays, its archive may hold labels.
//
// Every step is complete in itself (a file written beside its place and renamed into it, the
// rows of a catalogue in one transaction) and the record is written last, so that a run that
// is killed leaves a catalogue that the next run completes. It runs under the data directory's
// catalogue lock (Ordnersperre.h), which the changes of own types take as well: workstations
// sharing a data directory take turns.
#include <functional>
#include <string>
#include <vector>

namespace varnelo::storage {

struct Katalogabgleich {
  // The data directory's record says it is brought up to date with the installed catalogue
  // (also when it was so already).
  bool aktuell = false;
  // Display names of the types that appeared and of those replaced.
  std::vector<std::string> neu, ersetzt;
  // Package types kept out, with the reason: the list of own types (eigeneTypenDatei) names
  // them, their file name or display name belongs to one of the user's own types, or their
  // format database was changed in the data directory.
  std::vector<std::string> uebersprungen;
};

// Does nothing unless both the installed data (the template of a data directory) and the data
// directory hold a record; and nothing but compare two values while they are the same. Engine
// errors (and file errors) of a single type or brand leave it for the next run; nothing throws.
Katalogabgleich gleicheKatalogAb(const std::string& installierteDaten, const std::string& datenVerzeichnis);

// Called after each step that changed a file (tests stop a run there).
void setzeAbgleichsbeobachter(std::function<void(const std::string& schritt)> beobachter);

}  // namespace varnelo::storage
