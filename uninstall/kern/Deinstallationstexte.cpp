#include "Deinstallationstexte.h"

static void registriereDeinstallationsRessourcen() { Q_INIT_RESOURCE(uninstall); }

namespace varnelo::deinstallation {

const Zeichentabelle& texte() {
  static const Zeichentabelle tabelle(QStringLiteral(":/uninstall/Zeichenketten.txt"), registriereDeinstallationsRessourcen);
  return tabelle;
}

}  // namespace varnelo::deinstallation
