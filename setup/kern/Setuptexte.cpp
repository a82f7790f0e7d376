#include "Setuptexte.h"

#include "platform/texte/Zeichentabelle.h"

static void registriereSetupRessourcen() { Q_INIT_RESOURCE(setup); }

namespace varnelo::setup {

QString text(int nummer) {
  static const QHash<int, QString> tabelle = [] {
    registriereSetupRessourcen();
    return ladeZeichentabelle(QStringLiteral(":/setup/Zeichenketten.txt"));
  }();
  return tabelle.value(nummer);
}

std::string textU8(int nummer) { return text(nummer).toStdString(); }

QString textMit(int nummer, std::initializer_list<QString> werte) { return setzeEin(text(nummer), werte); }

}  // namespace varnelo::setup
