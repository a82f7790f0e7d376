#pragma once
// The state of one setup run: the product and medium, the user's entries and the log.
#include <QString>
#include <memory>
#include <string>

#include "platform/kern/Deinstallationsprotokoll.h"
#include "setup/kern/Setupkonfiguration.h"

namespace varnelo::setup {

struct Setupzustand {
  explicit Setupzustand(Setupkonfiguration konfiguration);

  const Produktzeile& produkt() const { return konfiguration.produkt(); }
  std::string medienOrdner() const { return konfiguration.medienOrdner(); }

  Setupkonfiguration konfiguration;
  std::string zielOrdner;  // ends with "/" once the copy has started
  std::string gruppe;
  QString benutzer;
  QString firma;
  std::string stempel;  // the update stamp, "%y%m%d%H%M"
  platform::Deinstallationsprotokoll protokoll;
  bool installiert = false;
};

}  // namespace varnelo::setup
