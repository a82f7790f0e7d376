#pragma once
// Copying the installed data tree into a newly chosen data directory.
#include <functional>
#include <string>

namespace varnelo::app {

// The progress range of the copy: every entry below the folder counts, "." and ".." of each
// folder included; folders whose names have more than 2 characters are counted recursively.
int zaehleEintraege(const std::string& ordner);

// Copies the tree quelle into ziel. A file whose name has more than 2 characters is copied
// only when the destination has none of that name (existing data stays), then schritt() runs;
// a folder whose name does not begin with "." is created, copied recursively, and schritt()
// runs once more. Failures are silent: whatever can be copied is copied.
void kopiereDatenbaum(const std::string& quelle, const std::string& ziel, const std::function<void()>& schritt);

}  // namespace varnelo::app
