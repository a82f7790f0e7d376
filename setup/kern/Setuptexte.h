#pragma once
// The string table of the installation wizard (resources/setup/Zeichenketten.txt).
#include <QString>
#include <string>

namespace varnelo::setup {

QString text(int nummer);
// The text as UTF-8, for file names and settings.
std::string textU8(int nummer);
// Text nummer with every "%s" filled in turn by the values.
QString textMit(int nummer, std::initializer_list<QString> werte);

}  // namespace varnelo::setup
