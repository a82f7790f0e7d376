#include "Paketinstallation.h"

#include "platform/kern/Pfade.h"
#include "platform/desktop/Systemordner.h"

namespace varnelo::platform {

bool istPaketinstallation(const std::string& programmOrdner) {
  return dateiExistiert(mitTrenner(programmOrdner) + paketKennzeichen);
}

std::string benutzerKonfigurationsOrdner() { return konfigurationsHeimOrdner() + "Varnelo/"; }

std::string benutzerDatenVerzeichnis() { return datenHeimOrdner() + "Varnelo/DATA/"; }

std::string eigeneDateiVon(const std::string& programmOrdner, const std::string& name) {
  return (istPaketinstallation(programmOrdner) ? benutzerKonfigurationsOrdner() : mitTrenner(programmOrdner)) + name;
}

std::string benutzerIniVon(const std::string& programmOrdner) { return eigeneDateiVon(programmOrdner, "User.ini"); }

std::string installierteDatenVon(const std::string& programmOrdner) { return mitTrenner(programmOrdner) + "DATA/"; }

std::string vorgabeDatenVerzeichnisVon(const std::string& programmOrdner) {
  return istPaketinstallation(programmOrdner) ? benutzerDatenVerzeichnis() : installierteDatenVon(programmOrdner);
}

}  // namespace varnelo::platform
