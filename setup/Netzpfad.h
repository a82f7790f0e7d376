#pragma once
// The network path of a local folder, as the other computers reach it:
// "\\computer\share" followed by the part of the folder below the share's folder.
#include <optional>
#include <string>
#include <vector>

#include "platform/Freigaben.h"

namespace varnelo::setup {

// A folder that already begins with "\\" is returned unchanged. Without a computer name there
// is no result. When no share holds the folder, the share name stays empty.
std::optional<std::string> netzpfad(const std::string& ordner, const std::optional<std::string>& computer,
                                    const std::vector<Freigabe>& freigaben);

}  // namespace varnelo::setup
