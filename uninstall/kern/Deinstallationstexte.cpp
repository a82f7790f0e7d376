#include "Deinstallationstexte.h"

#include "platform/texte/Zeichentabelle.h"

static void registriereDeinstallationsRessourcen() { Q_INIT_RESOURCE(uninstall); }

namespace varnelo::deinstallation {

QString text(int nummer) {
  static const QHash<int, QString> tabelle = [] {
    registriereDeinstallationsRessourcen();
    return ladeZeichentabelle(QStringLiteral(":/uninstall/Zeichenketten.txt"));
  }();
  return tabelle.value(nummer);
}

std::string textU8(int nummer) { return text(nummer).toStdString(); }

QString textMit(int nummer, std::initializer_list<QString> werte) { return setzeEin(text(nummer), werte); }

}  // namespace varnelo::deinstallation
