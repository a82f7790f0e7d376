/*
 * Keeps one help callback for the whole process and stores a window's help page as a dynamic
 * property on the window itself.
 */
#include "controls/Hilfeaufruf.h"

#include <QVariant>
#include <QWidget>

namespace varnelo::controls {
namespace {
Hilfeaufruf& hook() {
  static Hilfeaufruf aufruf;
  return aufruf;
}
}  // namespace

void setzeZeigeHilfeThema(Hilfeaufruf aufruf) { hook() = std::move(aufruf); }

void rufeHilfeThema(const QString& seite) {
  // Calling an empty std::function would throw std::bad_function_call.
  if (hook()) hook()(seite);
}

namespace {
constexpr const char* seitenEigenschaft = "varnelo_hilfeseite";
}  // namespace

void setzeHilfeseite(QWidget* fenster, const QString& seite) { fenster->setProperty(seitenEigenschaft, seite); }

// A window without the property gives an empty string.
QString hilfeseite(const QWidget* fenster) { return fenster->property(seitenEigenschaft).toString(); }

}  // namespace varnelo::controls
