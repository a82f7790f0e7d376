#pragma once
// A label type named as the user knows it (brand name, type name as the new-label list shows
// it) found in the data directory, for the command line's calls.
#include <QString>
#include <map>
#include <string>

namespace varnelo::editor {

struct Schildtypfund {
  bool ok = false;
  QString meldung;      // unknown brand or type, in the user's words
  std::string marken;   // Marken.mdb
  std::string katalog;  // the brand's Database.mdb
  std::string format;   // the type's format database
};

// datenVerzeichnis ends with "/". Names of files and folders are found without regard to
// case. Engine errors (Datenbankfehler) are thrown.
Schildtypfund findeSchildtypDatei(const std::string& datenVerzeichnis, const std::string& marke,
                                  const std::string& schildtyp);

// The other way round: the name the user knows for each label type of the catalogue, keyed by
// its format file relative to the data directory in lower case with "/" ("kestra/k1685.mdb"),
// and the demo sheet ("demostart.mdb") as "Demo-Datei". Engine errors (Datenbankfehler) are
// thrown.
std::map<std::string, std::string> schildtypnamen(const std::string& datenVerzeichnis);
// The key of a relative file name in that list.
std::string schildtypschluessel(const std::string& relativerName);

}  // namespace varnelo::editor
