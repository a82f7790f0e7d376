#pragma once
#include <string>

namespace varnelo::storage {

// The database password. Its default is set at build time; the label program may replace it
// at start-up from its installation file ([Datenbank] Passwort in inst.ini).
const std::string& datenbankPasswort();
void setzeDatenbankPasswort(std::string passwort);

}  // namespace varnelo::storage
