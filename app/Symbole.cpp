#include "Symbole.h"

// The pictures are compiled into this library; Q_INIT_RESOURCE must be expanded outside any
// namespace.
static void bindeSymboleEin() { Q_INIT_RESOURCE(Symbole); }

namespace varnelo::app {

QIcon symbolleistenbild(const char* name) {
  bindeSymboleEin();
  return QIcon(QStringLiteral(":/varnelo/symbolleiste/%1.svg").arg(QLatin1String(name)));
}

QIcon programmSymbol() {
  bindeSymboleEin();
  return QIcon(QStringLiteral(":/varnelo/Programmsymbol.svg"));
}

}  // namespace varnelo::app
