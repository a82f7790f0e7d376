#include "Installationsdateien.h"

#include <ctime>

#include "platform/desktop/Systemordner.h"
#include "platform/kern/Ini.h"
#include "platform/kern/Pfade.h"

namespace varnelo::setup {

namespace {
std::string benutzerDatei() { return platform::windowsOrdner() + "m_s.ini"; }
}  // namespace

Benutzerangaben leseBenutzerangaben() {
  return {platform::iniLesen("Setup", "Name", "", 256, benutzerDatei()),
          platform::iniLesen("Setup", "Firma", "", 256, benutzerDatei())};
}

void schreibeBenutzerangaben(const Benutzerangaben& angaben) {
  platform::iniSchreiben("Setup", "Name", angaben.name, benutzerDatei());
  platform::iniSchreiben("Setup", "Firma", angaben.firma, benutzerDatei());
}

void schreibeInstallationsnachweis(const Produktzeile& produkt, const std::string& zielOrdner) {
  platform::iniSchreiben("Path", "SETUP", platform::mitTrenner(zielOrdner),
                         platform::windowsOrdner() + produkt.einstellungsDatei());
}

void schreibeWerkzeugeinstellungen(const Produktzeile& produkt, const std::string& zielOrdner, bool videoHilfe) {
  const std::string ordner = platform::findeOhneGrossKlein(platform::mitTrenner(zielOrdner) + "ZQVSYS");
  if (!platform::ordnerExistiert(ordner)) return;
  const std::string datei = platform::mitTrenner(ordner) + produkt.einstellungsDatei();
  const std::string ziel = platform::mitTrenner(zielOrdner);
  std::time_t jetzt = std::time(nullptr);
  std::tm zeit{};
  ::localtime_r(&jetzt, &zeit);
  char datum[16] = {};
  std::strftime(datum, sizeof datum, "%d.%m.%Y", &zeit);
  platform::iniSchreiben("VideoHilfe", "Path", videoHilfe ? ziel : std::string(), datei);
  platform::iniSchreiben("ANFANG", "ANZEIGEN", "1", datei);
  platform::iniSchreiben("Path", "LIB", ziel, datei);
  platform::iniSchreiben("Datum", "Setup", datum, datei);
}

}  // namespace varnelo::setup
