#include "Deinstallationsprotokoll.h"

#include "platform/kern/Ini.h"
#include "platform/kern/Pfade.h"

namespace varnelo::setup {

Deinstallationsprotokoll::Deinstallationsprotokoll(std::string datei) : datei_(std::move(datei)) {}

void Deinstallationsprotokoll::eintrag(const char* abschnitt, int& zaehler, const std::string& pfad) {
  ++zaehler;
  const std::string nummer = std::to_string(zaehler);
  iniSchreiben(abschnitt, nummer, pfad, datei_);
  iniSchreiben(abschnitt, "Anzahl", nummer, datei_);
}

void Deinstallationsprotokoll::ordner(std::string pfad) {
  while (pfad.size() > 1 && istTrenner(pfad.back())) pfad.pop_back();
  eintrag("Dir", ordner_, pfad);
}

void Deinstallationsprotokoll::datei(const std::string& pfad) { eintrag("Datei", dateien_, pfad); }

void Deinstallationsprotokoll::schreibeZiel(const std::string& zielOrdner, const std::string& gruppe) {
  iniSchreiben("Path", "Execute", mitTrenner(zielOrdner), datei_);
  iniSchreiben("Gruppe", "Name", gruppe, datei_);
}

void Deinstallationsprotokoll::schreibeAktualisierung(const std::string& stempel) {
  iniSchreiben("Update", "Version", stempel, datei_);
}

}  // namespace varnelo::setup
