#pragma once
#include <optional>
#include <string>

namespace varnelo::platform {

// The computer name (the host name), at most 255 characters; none when it cannot be read.
// VARNELO_COMPUTERNAME overrides it (an empty value: the name cannot be read), so that tests
// never depend on the machine they run on.
std::optional<std::string> computername();

}  // namespace varnelo::platform
