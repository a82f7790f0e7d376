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

std::string installationsDatei(const std::string& zielOrdner) { return mitTrenner(zielOrdner) + "inst.ini"; }

void schreibeProgrammPfad(const std::string& zielOrdner) {
  iniSchreiben("Path", "PRG", mitTrenner(zielOrdner), installationsDatei(zielOrdner));
}

// Stored as given: a network path stays "\\computer\share\...", so that every computer
// of the network reads the same value; the label program maps it to its own folder.
void schreibeDatenPfad(const std::string& zielOrdner, const std::string& pfad) {
  iniSchreiben("Daten", "Path", pfad, installationsDatei(zielOrdner));
}

void schreibeHilfePfad(const std::string& zielOrdner, const std::string& pfad) {
  iniSchreiben("CHM", "Path", pfad, installationsDatei(zielOrdner));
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
