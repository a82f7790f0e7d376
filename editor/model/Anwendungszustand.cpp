#include "editor/model/Anwendungszustand.h"

#include "platform/desktop/Installationsdatei.h"
#include "platform/kern/Pfade.h"

namespace varnelo {

std::string Anwendungszustand::markenDatei() const {
  return findeOhneGrossKlein(datenVerzeichnis + "Marken.mdb");
}

std::string Anwendungszustand::installationsDatei() const { return installationsDateiVon(programmOrdner); }

std::string Anwendungszustand::markenOrdner() const {
  return findeOhneGrossKlein(datenVerzeichnis + mitTrenner(nativerOrdner(marke.verzeichnis)));
}

std::string Anwendungszustand::katalogDatei() const {
  return findeOhneGrossKlein(markenOrdner() + "Database.mdb");
}

std::string Anwendungszustand::registerDatei() const {
  return findeOhneGrossKlein(datenVerzeichnis + "register.mdb");
}

Anwendungszustand& anwendung() {
  static Anwendungszustand zustand;
  return zustand;
}

}  // namespace varnelo
