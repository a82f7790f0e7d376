#pragma once
// The style names of installed fonts ("Bold Italic", "Condensed Oblique", "SemiBold") as a
// German office user knows them ("Fett Kursiv", "Schmal Schräg", "Halbfett"). Fonts name their
// styles in English whatever the desktop's language.
#include <QString>

namespace varnelo::platform {

// Word by word; a word without a German name stays as the font wrote it.
QString deutscherSchnittname(const QString& schnitt);

}  // namespace varnelo::platform
