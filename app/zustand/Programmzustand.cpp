/*
 * Hands out one program-wide state, built on the first call.
 */
#include "app/zustand/Programmzustand.h"

namespace varnelo::app {

editor::Anwendungszustand& anwendung() {
  static editor::Anwendungszustand zustand;
  return zustand;
}

}  // namespace varnelo::app
