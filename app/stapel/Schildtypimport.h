#pragma once
// The command line's label type from the desktop's label-sheet library:
// --schildtyp-import FILE --teil PART [--brand BRAND] [--felder N] [--data DIR].
#include <string>

#include "app/stapel/Aufrufart.h"

namespace varnelo::app {

struct Schildtypimport {
  std::string datei;  // a library file (*-templates.xml)
  std::string teil;   // the part (article number) of the sheet in it
  std::string marke;  // the brand of the new type; empty: the sheet's maker
  int felder = 1;     // text fields stacked over each label
};

// Creates the type in the data directory (ending with "/") and prints its display name.
// Returns 0, or 1 with a German message on standard error for a file that cannot be read, a
// part it lacks, a sheet that cannot be a type, a name the brand has already; then nothing is
// written.
int importiereSchildtyp(const Schildtypimport& auftrag, const std::string& datenVerzeichnis);

// The mode of the command line.
class Schildtypimportaufruf : public Aufrufart {
 public:
  std::vector<Aufrufoption> optionen() const override;
  bool istGemeint(const Aufrufwerte& werte) const override { return werte.count("--schildtyp-import") > 0; }
  std::optional<QString> pruefe(const Aufrufwerte& werte) override;
  int ausfuehren(int argc, char** argv, editor::Anwendungszustand& app) override;

 private:
  Schildtypimport auftrag_;
};

}  // namespace varnelo::app
