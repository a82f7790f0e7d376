#include "Setuptexte.h"

static void registriereSetupRessourcen() { Q_INIT_RESOURCE(setup); }

namespace varnelo::setup {

const platform::Zeichentabelle& texte() {
  static const platform::Zeichentabelle tabelle(QStringLiteral(":/setup/Zeichenketten.txt"),
                                                registriereSetupRessourcen);
  return tabelle;
}

}  // namespace varnelo::setup
