#include "editor/model/Anwendungszustand.h"

#include "platform/desktop/Installationsdatei.h"
#include "platform/kern/Pfade.h"

namespace varnelo::editor {

std::string Anwendungszustand::markenDatei() const {
  return platform::findeOhneGrossKlein(datenVerzeichnis + "Marken.mdb");
}

std::string Anwendungszustand::installationsDatei() const { return platform::installationsDateiVon(programmOrdner); }

std::string Anwendungszustand::markenOrdner() const {
  return platform::findeOhneGrossKlein(datenVerzeichnis + platform::mitTrenner(platform::nativerOrdner(marke.verzeichnis)));
}

std::string Anwendungszustand::katalogDatei() const {
  return platform::findeOhneGrossKlein(markenOrdner() + "Database.mdb");
}

std::string Anwendungszustand::registerDatei() const {
  return platform::findeOhneGrossKlein(datenVerzeichnis + "register.mdb");
}

Anwendungszustand& anwendung() {
  static Anwendungszustand zustand;
  return zustand;
}

}  // namespace varnelo::editor
