#pragma once
// The whole installation behind the summary page's Next: target folder, copy, "inst.ini"
// PRG, then the post-copy steps (uninstall log and record keys, tool settings, program group,
// desktop link).
#include <string>

#include "setup/kern/Installationskopie.h"

namespace varnelo::setup {

struct Installationsergebnis {
  std::string zielOrdner;      // with a trailing "/"
  bool gruppeAngelegt = true;  // false: the menu folder could not be created
};

Installationsergebnis installiere(const Setupkonfiguration& konfiguration, const std::string& zielOrdner,
                                  const std::string& gruppe, platform::Deinstallationsprotokoll& protokoll,
                                  Kopierbeobachter& beobachter);

}  // namespace varnelo::setup
