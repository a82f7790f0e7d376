#include "editor/Anwendungszustand.h"

namespace varnelo {

Anwendungszustand& anwendung() {
  static Anwendungszustand zustand;
  return zustand;
}

}  // namespace varnelo
