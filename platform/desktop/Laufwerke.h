#pragma once
// Kinds of drives behind a folder, for the folder checks of setup.
#include <string>

namespace varnelo::platform {

// True when the folder lies on a CD or DVD (an ISO 9660 or UDF file system).
bool liegtAufCdRom(const std::string& ordner);

}  // namespace varnelo::platform
