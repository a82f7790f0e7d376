/*
 * Fills the run's state from the configuration: the update stamp and the log in the Windows
 * folder.
 */
#include "Setupzustand.h"

#include "platform/desktop/Systemordner.h"

namespace varnelo::setup {

// Members are initialised in declaration order, so konfiguration must stay declared before stempel
// and protokoll, which read it after k has been moved from.
Setupzustand::Setupzustand(Setupkonfiguration k)
    : konfiguration(std::move(k)),
      stempel(konfiguration.aktualisierungsStempel()),
      protokoll(platform::windowsOrdner() + konfiguration.produkt().protokollDatei()) {}

}  // namespace varnelo::setup
