#pragma once
// The product table: which product a medium carries and the names that follow from it.
#include <optional>
#include <string>
#include <vector>

namespace varnelo::setup {

struct Produktzeile {
  int tagline = 0;                  // string number of the one-line description
  std::string programmName;         // base name of the program file and its settings files
  std::string anzeigeName;          // the name shown to the user
  std::string dokumentErweiterung;  // empty: no file association
  std::string deinstallationsName;  // base name of the uninstaller and of its log
  std::string datenOrdner;          // the local data folder below the target folder

  // The program and uninstaller files as they lie on the medium and in the installation.
  std::string programmDatei() const;
  std::string deinstallationsDatei() const;
  // The uninstall log in the Windows folder.
  std::string protokollDatei() const { return deinstallationsName + ".ini"; }
  // The installation record file and the tool settings file.
  std::string einstellungsDatei() const { return programmName + ".ini"; }
};

// The rows in the order in which they are tried; this build carries its own product only.
const std::vector<Produktzeile>& produkttabelle();

// The first row whose program file lies in the folder "exe" of the medium (any letter case).
std::optional<Produktzeile> waehleProdukt(const std::string& medienOrdner);

}  // namespace varnelo::setup
