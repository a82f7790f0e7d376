#pragma once
// The copy behind the summary page: the target folder, the program tree, the optional picture
// and database trees, the uninstaller in the Windows folder and the picture archive, every
// created folder and file logged at once.
#include <string>

#include "setup/kern/Setupkonfiguration.h"

namespace varnelo::platform {
class Deinstallationsprotokoll;
}  // namespace varnelo::platform

namespace varnelo::setup {

// What the page shows while copying; the defaults show nothing and overwrite.
class Kopierbeobachter {
 public:
  virtual ~Kopierbeobachter() = default;
  virtual void zeigeName(const std::string& /*name*/) {}
  // Once per file of a tree copy, copied or kept.
  virtual void dateiFertig() {}
  // The question before a user-management data file replaces an existing one.
  virtual bool ueberschreiben(const std::string& /*dateiName*/) { return true; }
};

// The files that the progress expects: EXE / Anz, or when that is -1 the entries of the
// medium's "exe" and "Bilder" trees that are not plain folders.
long erwarteteDateien(const Setupkonfiguration& konfiguration);

class Installationskopie {
 public:
  // zielOrdner: the installation folder (a "/" is appended when missing).
  Installationskopie(const Setupkonfiguration& konfiguration, std::string zielOrdner,
                     platform::Deinstallationsprotokoll& protokoll, Kopierbeobachter& beobachter);

  const std::string& zielOrdner() const { return ziel_; }

  // Creates the target folder and the folders above it. The target folder itself is always
  // logged; a folder above it only when setup created it, so that removing the installation
  // never removes a folder such as the user's home that was there before.
  void legeZielOrdnerAn();
  // Steps 2 to 7 of the copy, in their order.
  void kopiere();
  // Copies the medium folder quelle (a full path) into ziel recursively with logging.
  void baumKopieren(const std::string& quelle, const std::string& ziel);

 private:
  std::string medienOrdner(const std::string& name) const;

  const Setupkonfiguration& konfiguration_;
  std::string ziel_;
  platform::Deinstallationsprotokoll& protokoll_;
  Kopierbeobachter& beobachter_;
};

}  // namespace varnelo::setup
