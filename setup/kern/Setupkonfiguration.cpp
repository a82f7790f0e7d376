#include "Setupkonfiguration.h"

#include <sys/stat.h>

#include <ctime>
#include <filesystem>
#include <system_error>
#include <utility>

#include "platform/desktop/Paketinstallation.h"
#include "platform/desktop/Systemordner.h"
#include "platform/kern/Ini.h"
#include "platform/kern/Pfade.h"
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
    : medium_(platform::mitTrenner(std::move(medienOrdner))), produkt_(std::move(produkt)) {
  if (platform::istPaketinstallation(platform::programmOrdner())) paketProgramme_ = platform::programmOrdner();
}

std::string Setupkonfiguration::installierteDatei(const std::string& zielOrdner, const std::string& datei) const {
  if (!ausPaket()) return platform::mitTrenner(zielOrdner) + datei;
  std::error_code fehler;
  const std::filesystem::path echt = std::filesystem::weakly_canonical(medienPfad("EXE/" + datei), fehler);
  return fehler ? medienPfad("EXE/" + datei) : echt.string();
}

std::string Setupkonfiguration::installierteDaten(const std::string& zielOrdner) const {
  return ausPaket() ? platform::installierteDatenVon(paketProgramme_)
                    : platform::mitTrenner(zielOrdner) + produkt_.datenOrdner + "/";
}

std::string Setupkonfiguration::installierteHilfe(const std::string& zielOrdner) const {
  return ausPaket() ? platform::installierterOrdnerVon(paketProgramme_) : platform::mitTrenner(zielOrdner);
}

std::string Setupkonfiguration::datei() const { return platform::findeOhneGrossKlein(medium_ + "SETUP.INI"); }
bool Setupkonfiguration::vorhanden() const { return platform::dateiExistiert(datei()); }

std::string Setupkonfiguration::lesen(const std::string& abschnitt, const std::string& schluessel,
                                      const std::string& vorgabe) const {
  return platform::iniLesen(abschnitt, schluessel, vorgabe, schluesselPuffer, datei());
}

bool Setupkonfiguration::oeffnetStartseite() const { return lesen("START", "CD", "0").rfind('1', 0) == 0; }

std::string Setupkonfiguration::hintergrundBild() const { return medienPfad(lesen("BACK", "Path", "EXE\\Aufruf.bmp")); }

std::string Setupkonfiguration::zielOrdner() const {
  // The packaged label program keeps its own files (inst.ini) in the user's folder.
  if (ausPaket()) return platform::benutzerKonfigurationsOrdner();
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
  for (const auto& [abschnitt, schluessel] :
       {std::pair{"Version", "Path"}, std::pair{"BACK", "Path"}, std::pair{"BilderZip", "Passwort"}})
    if (std::string m =
            platform::iniZuLang(abschnitt, schluessel, platform::iniLesenGanz(abschnitt, schluessel, "", datei()),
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
