#include "Installationsdateien.h"

#include <ctime>

#include "platform/kern/Ini.h"
#include "platform/kern/Pfade.h"
#include "platform/desktop/Systemordner.h"

namespace varnelo::setup {

namespace {
std::string benutzerDatei() { return windowsOrdner() + "m_s.ini"; }
}  // namespace

Benutzerangaben leseBenutzerangaben() {
  return {iniLesen("Setup", "Name", "", 256, benutzerDatei()), iniLesen("Setup", "Firma", "", 256, benutzerDatei())};
}

void schreibeBenutzerangaben(const Benutzerangaben& angaben) {
  iniSchreiben("Setup", "Name", angaben.name, benutzerDatei());
  iniSchreiben("Setup", "Firma", angaben.firma, benutzerDatei());
}

void schreibeInstallationsnachweis(const Produktzeile& produkt, const std::string& zielOrdner) {
  iniSchreiben("Path", "SETUP", mitTrenner(zielOrdner), windowsOrdner() + produkt.einstellungsDatei());
}

void schreibeWerkzeugeinstellungen(const Produktzeile& produkt, const std::string& zielOrdner, bool videoHilfe) {
  const std::string ordner = findeOhneGrossKlein(mitTrenner(zielOrdner) + "ZQVSYS");
  if (!ordnerExistiert(ordner)) return;
  const std::string datei = mitTrenner(ordner) + produkt.einstellungsDatei();
  const std::string ziel = mitTrenner(zielOrdner);
  std::time_t jetzt = std::time(nullptr);
  std::tm zeit{};
  ::localtime_r(&jetzt, &zeit);
  char datum[16] = {};
  std::strftime(datum, sizeof datum, "%d.%m.%Y", &zeit);
  iniSchreiben("VideoHilfe", "Path", videoHilfe ? ziel : std::string(), datei);
  iniSchreiben("ANFANG", "ANZEIGEN", "1", datei);
  iniSchreiben("Path", "LIB", ziel, datei);
  iniSchreiben("Datum", "Setup", datum, datei);
}

}  // namespace varnelo::setup
