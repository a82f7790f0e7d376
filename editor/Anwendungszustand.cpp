/*
 * Holds the one application state, built on the first call of anwendung() and shared by its
 * callers.
 */
#include "editor/Anwendungszustand.h"

#include "platform/Pfade.h"

namespace varnelo {

std::string Anwendungszustand::markenDatei() const {
  return findeOhneGrossKlein(datenVerzeichnis + "Marken.mdb");
}

Anwendungszustand& anwendung() {
  static Anwendungszustand zustand;
  return zustand;
}

}  // namespace varnelo
