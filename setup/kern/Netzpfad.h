#pragma once
// The network path of a local folder, as the other computers reach it:
// "\\computer\share" followed by the part of the folder below the share's folder, joined with
// backslashes. Setup shows and stores this form; the label program maps it to the folder it
// opens when it reads it (platform/desktop/Netzlaufwerk.h).
#include <optional>
#include <string>
#include <vector>

#include "platform/desktop/Freigaben.h"

namespace varnelo::setup {

struct Netzzuordnung {
  enum class Ergebnis {
    gefunden,          // pfad holds the network path
    keinComputername,  // the computer name cannot be read: the user types the path
    keineFreigabe,     // no share holds the folder: the other computers cannot reach it
  };
  Ergebnis ergebnis = Ergebnis::keineFreigabe;
  std::string pfad;
};

// A folder that already is a network path is kept: "\\..." unchanged, a folder of another
// computer's share mounted below the network root as that share's network path. Any other
// folder is looked up in this computer's shares: the first share whose folder is the folder
// itself or one above it gives the share name.
Netzzuordnung netzpfad(const std::string& ordner, const std::optional<std::string>& computer,
                       const std::vector<platform::Freigabe>& freigaben);

}  // namespace varnelo::setup
