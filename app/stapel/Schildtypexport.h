#pragma once
// The command line's label type written as a file of the desktop's label-sheet library:
// --schildtyp-export NAME FILE --brand BRAND [--data DIR].
#include <string>

#include "app/stapel/Aufrufart.h"

namespace varnelo::app {

struct Schildtypexport {
  std::string schildtyp;  // the display name, as "Neues Schild" lists it
  std::string datei;      // the library file written
  std::string marke;
};

// Writes the type of the data directory (ending with "/") as one Template of the library, with
// the brand as its maker and the type's article number as its part. Returns 0, or 1 with a
// German message on standard error for an unknown brand or type, a type the form cannot
// describe or a file that cannot be written; then the file is left as it was.
int exportiereSchildtyp(const Schildtypexport& auftrag, const std::string& datenVerzeichnis);

// The mode of the command line; it reads the installed data of a package while the user has no
// data directory yet, as the batch print does.
class Schildtypexportaufruf : public Aufrufart {
 public:
  std::vector<Aufrufoption> optionen() const override;
  bool istGemeint(const Aufrufwerte& werte) const override { return werte.count("--schildtyp-export") > 0; }
  std::optional<QString> pruefe(const Aufrufwerte& werte) override;
  bool liestInstallierteDaten() const override { return true; }
  int ausfuehren(int argc, char** argv, editor::Anwendungszustand& app) override;

 private:
  Schildtypexport auftrag_;
};

}  // namespace varnelo::app
