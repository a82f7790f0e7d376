#include "editor/model/Anwendungszustand.h"

#include <filesystem>
#include <system_error>

#include "editor/model/Archivort.h"
#include "platform/desktop/Installationsdatei.h"
#include "platform/kern/Computername.h"
#include "platform/kern/Ini.h"
#include "platform/kern/Pfade.h"
#include "platform/programmtexte/Meldungen.h"
#include "platform/programmtexte/Textnummern.h"
#include "storage/Passwort.h"

namespace varnelo::editor {

namespace tn = platform::textnummer;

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

std::string uebernimmPasswort(const platform::Installationsdatei& installation) {
  if (std::string zuLang = installation.zuLang(); !zuLang.empty()) return zuLang;
  const std::string passwort = installation.datenbankPasswort();
  if (!passwort.empty()) storage::setzeDatenbankPasswort(passwort);
  return {};
}

namespace {

std::string computerOrdnerIn(const std::string& daten, Computerordner art) {
  const std::optional<std::string> gelesen = platform::computername();
  if (art == Computerordner::Lesen) return gelesen ? *gelesen + "/" : std::string();
  std::string name;
  if (gelesen) name = *gelesen;
  else {
    platform::hinweis(tn::ComputernameUnbekannt);
    name = "Default";
  }
  const std::string ordner = daten + name;
  std::error_code fehler;
  if (!platform::ordnerExistiert(ordner) && !std::filesystem::create_directory(ordner, fehler)) {
    platform::hinweis(tn::VerzeichnisNichtAngelegt);
    return {};
  }
  return name + "/";
}

void leseEinstellungen(Anwendungszustand& zustand) {
  const std::string datei = zustand.einstellungsDatei();
  auto zahl = [&](const char* abschnitt, const char* schluessel, long vorgabe) {
    return platform::iniLesenZahl(abschnitt, schluessel, vorgabe, datei);
  };
  zustand.vorgaben = leseTextvorgaben(datei);
  zustand.ersteSchritte = static_cast<int>(zahl("Start", "ErsteSchritte", 1));
  zustand.demoStart = static_cast<int>(zahl("DemoStart", "1685", 1));
  if (zustand.demoStart != 1) {
    zustand.formatStart = static_cast<int>(zahl("FormatStart", "Start", 0));
    zustand.formatStartPfad =
        platform::nativerOrdner(platform::leseEinstellungspfad("FormatStart", "Path", "0", platform::iniPuffer, datei));
  }
}

}  // namespace

void richteDatenVerzeichnisEin(Anwendungszustand& zustand, const std::string& daten, Computerordner art) {
  zustand.datenVerzeichnis = platform::mitTrenner(daten);
  archivortSetzen(zustand.datenVerzeichnis);
  zustand.computerOrdner = computerOrdnerIn(zustand.datenVerzeichnis, art);
  leseEinstellungen(zustand);
}

}  // namespace varnelo::editor
