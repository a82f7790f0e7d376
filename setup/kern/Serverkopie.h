#pragma once
// The copies of the server pages: the installed data folder into a shared folder, and the
// help files into the folder the workstations read them from. Files already there stay; these
// copies are not logged, as the shared data outlive an uninstallation.
#include <functional>
#include <string>

namespace varnelo::setup {

struct Kopierergebnis {
  int versucht = 0;             // files copied or attempted
  bool letzteGelungen = false;  // the last attempted copy succeeded
};

// Copies the tree quelle into ziel; schritt runs once per file, copied or kept.
Kopierergebnis kopiereDatenordner(const std::string& quelle, const std::string& ziel,
                                  const std::function<void()>& schritt);
// Copies every "*.chm" file directly in quelle into ziel.
Kopierergebnis kopiereHilfedateien(const std::string& quelle, const std::string& ziel,
                                   const std::function<void()>& schritt);

}  // namespace varnelo::setup
