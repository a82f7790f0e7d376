#pragma once
// The settings files that setup leaves behind: "m_s.ini" (user and company), the installation
// record file and the tool settings file ("inst.ini" of the target folder:
// platform/desktop/Installationsdatei.h).
#include <string>

#include "setup/kern/Produkt.h"

namespace varnelo::setup {

struct Benutzerangaben {
  std::string name;
  std::string firma;
};

// "m_s.ini" in the Windows folder, section Setup.
Benutzerangaben leseBenutzerangaben();
void schreibeBenutzerangaben(const Benutzerangaben& angaben);

// After copying: Path / SETUP of the installation record file in the Windows folder, and the
// tool settings file in the folder "ZQVSYS" of the target folder when that folder exists.
void schreibeInstallationsnachweis(const Produktzeile& produkt, const std::string& zielOrdner);
void schreibeWerkzeugeinstellungen(const Produktzeile& produkt, const std::string& zielOrdner, bool videoHilfe);

}  // namespace varnelo::setup
