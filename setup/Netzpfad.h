#pragma once
// The network path of a local folder, as the other computers reach it: "\\computer\share"
// followed by the part of the folder below the share's folder, given in the form this system
// opens (platform/Netzlaufwerk.h). Setup always names its own computer, so a folder that a
// share holds comes back as the share's local folder; the label program on this computer
// opens it there, the other computers through their mount of the share.
#include <optional>
#include <string>
#include <vector>

#include "platform/Freigaben.h"

namespace varnelo::setup {

// A folder that already is a network path ("\\..." or below the network root) is returned as
// this computer opens it. Without a computer name there is no result. When no share holds
// the folder, the share name stays empty: the computer's folder below the network root.
std::optional<std::string> netzpfad(const std::string& ordner, const std::optional<std::string>& computer,
                                    const std::vector<Freigabe>& freigaben);

}  // namespace varnelo::setup
