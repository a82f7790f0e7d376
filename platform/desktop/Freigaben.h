#pragma once
// The network shares of this computer (the stand-in for the share enumeration of Windows):
// the shares configured in Samba's smb.conf and the user shares of "net usershare", where
// Samba is installed; none otherwise. Only plain disk shares are listed: no printers, no
// special shares ([global], [homes], [printers], names ending in "$").
#include <string>
#include <vector>

namespace varnelo::platform {

struct Freigabe {
  std::string name;
  std::string pfad;  // the local folder, as configured
};

// VARNELO_SAMBA_KONFIGURATION names another smb.conf, VARNELO_SAMBA_BENUTZERFREIGABEN
// another folder of user shares (tests).
std::vector<Freigabe> freigaben();

}  // namespace varnelo::platform
