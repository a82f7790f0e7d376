#pragma once
// The string table of the programs: every text shown to the user by number
// (resources/Zeichenketten.txt).
#include <QString>

namespace varnelo::platform {

// An empty text for a number that the table does not hold.
QString zeichenkette(int nummer);
// The text with its "%s" filled in (platform/texte/Zeichentabelle.h: setzeEin).
QString zeichenkette(int nummer, const QString& einsetzen);
bool hatZeichenkette(int nummer);

}  // namespace varnelo::platform
