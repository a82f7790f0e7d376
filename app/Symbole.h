#pragma once
// The tool bar pictures (16 x 15 pixels) and the program symbol, drawn as SVG files in
// resources/symbolleiste/ and resources/symbol/.
#include <QIcon>

namespace varnelo::app {

// The tool bar picture of that name (the command table's).
QIcon symbolleistenbild(const char* name);
QIcon programmSymbol();

}  // namespace varnelo::app
