#pragma once
// The post-copy shell steps: the program group (a menu folder) with one launcher per program
// or document of the medium, in a fixed order, and the desktop link of the program.
#include <string>
#include <vector>

#include "platform/desktop/Startmenue.h"
#include "setup/kern/Setupkonfiguration.h"

namespace varnelo::setup {

// The group items whose files lie in the medium's "EXE" folder, in their order.
std::vector<platform::Starter> gruppeneintraege(const Setupkonfiguration& konfiguration, const std::string& zielOrdner);

// Creates the group and adds its items (an item that fails is skipped). False when the group
// could not be created; the items are tried all the same.
bool legeProgrammgruppeAn(const Setupkonfiguration& konfiguration, const std::string& zielOrdner,
                          const std::string& gruppe);

// The launcher of the program on the desktop, named by Version / Desktop.
std::string desktopVerknuepfung(const Setupkonfiguration& konfiguration);
void legeDesktopVerknuepfungAn(const Setupkonfiguration& konfiguration, const std::string& zielOrdner);

}  // namespace varnelo::setup
