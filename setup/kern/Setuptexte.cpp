#include "Setuptexte.h"

static void registriereSetupRessourcen() { Q_INIT_RESOURCE(setup); }

namespace varnelo::setup {

const Zeichentabelle& texte() {
  static const Zeichentabelle tabelle(QStringLiteral(":/setup/Zeichenketten.txt"), registriereSetupRessourcen);
  return tabelle;
}

}  // namespace varnelo::setup
