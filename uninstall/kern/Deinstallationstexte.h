#pragma once
// The string table of the uninstall wizard (resources/uninstall/Zeichenketten.txt).
#include <QString>
#include <initializer_list>
#include <string>

namespace varnelo::deinstallation {

QString text(int nummer);
std::string textU8(int nummer);
QString textMit(int nummer, std::initializer_list<QString> werte);

}  // namespace varnelo::deinstallation
