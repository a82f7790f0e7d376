#pragma once
// The string table of the installation wizard (resources/setup/Zeichenketten.txt).
#include "platform/texte/Zeichentabelle.h"

namespace varnelo::setup {

const platform::Zeichentabelle& texte();

inline QString text(int nummer) { return texte().text(nummer); }
inline std::string textU8(int nummer) { return texte().textU8(nummer); }
// Text nummer with its "%s" places filled in order by the values.
inline QString textMit(int nummer, const QStringList& werte) { return texte().textMit(nummer, werte); }

}  // namespace varnelo::setup
