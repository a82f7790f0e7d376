#pragma once
#include <QString>

namespace varnelo::app {

// The help page of a command for the context help; only the low 16 bits of the help context
// decide (the framework adds its command base). Unknown commands show "Inhalt.htm".
QString hilfeseiteFuerBefehl(unsigned kontext);

}  // namespace varnelo::app
