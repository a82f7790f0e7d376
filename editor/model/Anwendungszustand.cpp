#include "editor/model/Anwendungszustand.h"

#include "platform/desktop/Installationsdatei.h"
#include "platform/kern/Ini.h"
#include "platform/kern/Pfade.h"

namespace varnelo::editor {

Textvorgaben leseTextvorgaben(const std::string& datei) {
  auto zahl = [&](const char* schluessel, long vorgabe) {
    return platform::iniLesenZahl("Default", schluessel, vorgabe, datei);
  };
  Textvorgaben v;
  v.ausrichtung = static_cast<int>(zahl("Ausrichtung", 0));
  v.farbe = zahl("Color", 0);
  v.schrift.name = platform::iniLesen("Default", "Font", "Arial", 32, datei);
  v.schrift.hoehe = zahl("FontSize", -16);
  v.schrift.gewicht = zahl("FontWeight", 400);
  v.schrift.kursiv = static_cast<int>(zahl("FontItalic", 0));
  v.schrift.unterstrichen = static_cast<int>(zahl("FontUnderline", 0));
  v.schrift.durchgestrichen = static_cast<int>(zahl("FontStrikeOut", 0));
  v.schrift.abstandUndFamilie = static_cast<int>(zahl("FontPitchAndFamily", 0));
  v.schrift.zeichensatz = static_cast<int>(zahl("FontCharSet", 0));
  return v;
}

std::string Anwendungszustand::markenDatei() const {
  return platform::findeOhneGrossKlein(datenVerzeichnis + "Marken.mdb");
}

std::string Anwendungszustand::installationsDatei() const { return platform::installationsDateiVon(programmOrdner); }

std::string Anwendungszustand::markenOrdner() const {
  return platform::findeOhneGrossKlein(datenVerzeichnis +
                                       platform::mitTrenner(platform::nativerOrdner(marke.verzeichnis)));
}

std::string Anwendungszustand::katalogDatei() const {
  return platform::findeOhneGrossKlein(markenOrdner() + "Database.mdb");
}

std::string Anwendungszustand::registerDatei() const {
  return platform::findeOhneGrossKlein(datenVerzeichnis + "register.mdb");
}

Anwendungszustand& anwendung() {
  static Anwendungszustand zustand;
  return zustand;
}

}  // namespace varnelo::editor
