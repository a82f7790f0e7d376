#pragma once
// The tool bar pictures (16 x 15 pixels), drawn by the program itself.
#include <QIcon>

namespace varnelo::app {

QIcon symbolFuerBefehl(int nummer);
QIcon programmSymbol();

}  // namespace varnelo::app
