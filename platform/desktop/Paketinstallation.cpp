#include "Paketinstallation.h"

#include "platform/kern/Pfade.h"
#include "platform/desktop/Systemordner.h"

namespace varnelo {

bool istPaketinstallation(const std::string& programmOrdner) {
  return dateiExistiert(mitTrenner(programmOrdner) + paketKennzeichen);
}

std::string benutzerKonfigurationsOrdner() { return konfigurationsHeimOrdner() + "Varnelo/"; }

std::string benutzerDatenVerzeichnis() { return datenHeimOrdner() + "Varnelo/DATA/"; }

namespace {

std::string dateiVon(const std::string& programmOrdner, const char* name) {
  return (istPaketinstallation(programmOrdner) ? benutzerKonfigurationsOrdner() : mitTrenner(programmOrdner)) + name;
}

}  // namespace

std::string installationsDateiVon(const std::string& programmOrdner) { return dateiVon(programmOrdner, "inst.ini"); }

std::string benutzerIniVon(const std::string& programmOrdner) { return dateiVon(programmOrdner, "User.ini"); }

std::string installierteDatenVon(const std::string& programmOrdner) { return mitTrenner(programmOrdner) + "DATA/"; }

std::string vorgabeDatenVerzeichnisVon(const std::string& programmOrdner) {
  return istPaketinstallation(programmOrdner) ? benutzerDatenVerzeichnis() : installierteDatenVon(programmOrdner);
}

}  // namespace varnelo
