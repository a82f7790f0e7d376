#pragma once
// Network folders on this system. A Windows-style network path "\\computer\share\rest" has
// no meaning to a POSIX file system: the shares of other computers are reached where they are
// mounted, "<network root>/<computer>/<share>/<rest>", and a share of this computer through
// its own local folder. Setup writes the paths of "inst.ini" in this form, and the label
// program maps an older "\\..." value the same way when it reads them.
#include <optional>
#include <string>
#include <vector>

#include "platform/desktop/Freigaben.h"

namespace varnelo::platform {

// True when the folder lies on a network file system mount (SMB/CIFS or NFS): the program
// then runs from a server and copies its help files to the workstation.
bool liegtAufNetzlaufwerk(const std::string& ordner);

// The folder below which the shares of other computers are mounted, one folder per computer
// and in it one per share: "/mnt/", or VARNELO_NETZWERKWURZEL (tests). Ends with "/".
std::string netzwerkWurzel();

// True for a network path: "\\..." or a folder below the network root.
bool istNetzpfad(const std::string& pfad);

// The folder that this computer opens for pfad. "\\computer\share\rest" becomes the share's
// local folder + "/rest" when computer is this computer (compared without regard to case)
// and one of its shares has that name; otherwise its mount below the network root. Any other
// text is returned unchanged.
std::string alsOrtspfad(const std::string& pfad, const std::optional<std::string>& computer,
                        const std::vector<Freigabe>& freigaben);
// The same with this computer's name and shares.
std::string alsOrtspfad(const std::string& pfad);

}  // namespace varnelo::platform
