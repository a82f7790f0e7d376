/*
 * Builds the one shared string table on the first call of texte().
 */
#include "Deinstallationstexte.h"

// Q_INIT_RESOURCE must not be used inside a namespace, hence this global function.
static void registriereDeinstallationsRessourcen() { Q_INIT_RESOURCE(uninstall); }

namespace varnelo::uninstall {

const platform::Zeichentabelle& texte() {
  static const platform::Zeichentabelle tabelle(QStringLiteral(":/uninstall/Zeichenketten.txt"),
                                                registriereDeinstallationsRessourcen);
  return tabelle;
}

}  // namespace varnelo::uninstall
