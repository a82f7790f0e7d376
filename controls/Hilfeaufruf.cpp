#include "controls/Hilfeaufruf.h"

namespace varnelo::controls {
namespace {
Hilfeaufruf& hook() {
  static Hilfeaufruf aufruf;
  return aufruf;
}
}  // namespace

void setzeZeigeHilfeThema(Hilfeaufruf aufruf) { hook() = std::move(aufruf); }

void rufeHilfeThema(const QString& seite) {
  if (hook()) hook()(seite);
}

}  // namespace varnelo::controls
