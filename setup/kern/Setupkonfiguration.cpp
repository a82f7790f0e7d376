#include "Setupkonfiguration.h"

#include <sys/stat.h>

#include <ctime>
#include <utility>

#include "platform/kern/Ini.h"
#include "platform/kern/Pfade.h"
#include "platform/desktop/Systemordner.h"
#include "platform/kern/Zahlen.h"
#include "setup/kern/Setuptexte.h"

#ifndef VARNELO_ARCHIV_PASSWORT
#define VARNELO_ARCHIV_PASSWORT "ZAR31MO64"
#endif

namespace varnelo::setup {

namespace {
constexpr int schluesselPuffer = 256;  // 255 characters
}

Setupkonfiguration::Setupkonfiguration(std::string medienOrdner, Produktzeile produkt)
    : medium_(platform::mitTrenner(std::move(medienOrdner))), produkt_(std::move(produkt)) {}

std::string Setupkonfiguration::datei() const { return platform::findeOhneGrossKlein(medium_ + "SETUP.INI"); }
bool Setupkonfiguration::vorhanden() const { return platform::dateiExistiert(datei()); }

std::string Setupkonfiguration::lesen(const std::string& abschnitt, const std::string& schluessel,
                                      const std::string& vorgabe) const {
  return platform::iniLesen(abschnitt, schluessel, vorgabe, schluesselPuffer, datei());
}

bool Setupkonfiguration::oeffnetStartseite() const { return lesen("START", "CD", "0").rfind('1', 0) == 0; }

std::string Setupkonfiguration::hintergrundBild() const { return medienPfad(lesen("BACK", "Path", "EXE\\Aufruf.bmp")); }

std::string Setupkonfiguration::zielOrdner() const {
  return platform::mitHeimOrdner(lesen("Version", "Path", textU8(188) + produkt_.programmName));
}

std::string Setupkonfiguration::gruppe() const {
  return lesen("Version", "Gruppe", textU8(168) + produkt_.anzeigeName);
}

std::string Setupkonfiguration::desktopName() const { return lesen("Version", "Desktop", produkt_.anzeigeName); }

long Setupkonfiguration::dateiAnzahl() const { return platform::leseGanzzahl(lesen("EXE", "Anz", "-1")); }

bool Setupkonfiguration::videoHilfe() const { return platform::leseGanzzahl(lesen("VideoHilfe", "INI", "0")) == 1; }

std::string Setupkonfiguration::datenbankSeite() const { return lesen("DB", "HP", ""); }

std::string Setupkonfiguration::archivPasswort() const {
  return lesen("BilderZip", "Passwort", VARNELO_ARCHIV_PASSWORT);
}

std::string Setupkonfiguration::zuLang() const {
  for (const auto& [abschnitt, schluessel] : {std::pair{"Version", "Path"}, std::pair{"BACK", "Path"},
                                              std::pair{"BilderZip", "Passwort"}})
    if (std::string m = platform::iniZuLang(abschnitt, schluessel, platform::iniLesenGanz(abschnitt, schluessel, "", datei()),
                                            schluesselPuffer, datei());
        !m.empty())
      return m;
  return {};
}

std::string Setupkonfiguration::aktualisierungsStempel() const {
  struct stat info {};
  if (::stat(datei().c_str(), &info) != 0) return {};
  std::tm zeit{};
  ::localtime_r(&info.st_mtime, &zeit);
  // The stamp carries the year in two digits: the four-digit year without its century.
  char text[16] = {};
  if (std::strftime(text, sizeof text, "%Y%m%d%H%M", &zeit) != 12) return {};
  return text + 2;
}

std::string Setupkonfiguration::medienPfad(const std::string& relativ) const {
  return platform::findeOhneGrossKlein(medium_ + platform::nativerOrdner(relativ));
}

}  // namespace varnelo::setup
