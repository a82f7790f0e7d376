#include "Deinstallation.h"

#include <filesystem>
#include <system_error>

#include "platform/kern/Ini.h"
#include "platform/kern/Pfade.h"
#include "platform/desktop/Startmenue.h"
#include "platform/desktop/Systemordner.h"
#include "uninstall/kern/Deinstallationstexte.h"

namespace fs = std::filesystem;

namespace varnelo::deinstallation {

namespace {

constexpr int kurzPuffer = 99;  // 98 characters
// A logged path is read whole: a path cut to a short buffer would name another file.
constexpr int pfadPuffer = 4096;

// "Varnelo_Server_Demo.exe" with ".ini" for its extension.
std::string einstellungsName() {
  std::string name = textU8(119);
  const auto punkt = name.rfind('.');
  return (punkt == std::string::npos ? name : name.substr(0, punkt)) + ".ini";
}

void loesche(const std::string& datei) {
  std::error_code fehler;
  fs::remove(findeOhneGrossKlein(datei), fehler);
}

// Empty, or holding nothing but folders whose names begin with ".": the folder may go (a
// folder that still holds something in those stays, as the system removes empty folders only).
bool istLeer(const std::string& ordner) {
  std::error_code fehler;
  for (const auto& eintrag : fs::directory_iterator(ordner, fehler)) {
    std::error_code art;
    if (!eintrag.is_directory(art) || eintrag.path().filename().string()[0] != '.') return false;
  }
  return !fehler;
}

void entferneWennLeer(const std::string& ordner) {
  std::error_code fehler;
  if (fs::is_directory(ordner, fehler) && istLeer(ordner)) fs::remove(ordner, fehler);
}

}  // namespace

Deinstallation::Deinstallation() : protokoll_(windowsOrdner() + textU8(139)) {}
Deinstallation::Deinstallation(std::string protokollDatei) : protokoll_(std::move(protokollDatei)) {}

std::string Deinstallation::installationsOrdner() const {
  return iniLesen("Path", "Execute", mitHeimOrdner(textU8(140)), kurzPuffer, protokoll_);
}

std::string Deinstallation::gruppe() const { return iniLesen("Gruppe", "Name", textU8(118), kurzPuffer, protokoll_); }

long Deinstallation::dateiAnzahl() const { return iniLesenZahl("Datei", "Anzahl", 0, protokoll_); }

void Deinstallation::loescheDateien(const std::function<void(const std::string&)>& zeige,
                                    const std::function<void()>& geloescht) const {
  const long anzahl = dateiAnzahl();
  for (long i = 1; i <= anzahl; ++i) {
    const std::string pfad = iniLesen("Datei", std::to_string(i), "", pfadPuffer, protokoll_);
    if (pfad.size() <= 2) continue;
    zeige(dateiTeil(pfad));
    std::error_code fehler;
    // A logged folder or link is not a file of the installation: only files are deleted.
    if (fs::is_regular_file(fs::symlink_status(pfad, fehler)) && fs::remove(pfad, fehler) && !fehler) geloescht();
  }
}

void Deinstallation::entferneOrdner() const {
  for (long i = iniLesenZahl("Dir", "Anzahl", 0, protokoll_); i >= 1; --i) {
    const std::string ordner = iniLesen("Dir", std::to_string(i), "", pfadPuffer, protokoll_);
    if (!ordner.empty()) entferneWennLeer(ordner);
  }
}

void Deinstallation::loescheEinstellungsdateien() const {
  loesche(windowsOrdner() + einstellungsName());
  const std::string installation = mitTrenner(installationsOrdner());
  const std::string werkzeuge = findeOhneGrossKlein(installation + "ZQVSYS");
  for (const std::string& name : {einstellungsName(), std::string("zqv_ettm.ini"), std::string("iPOSDIALOG.ini"),
                                  std::string("zqvform.ini"), textU8(139)})
    loesche(mitTrenner(werkzeuge) + name);
  entferneWennLeer(werkzeuge);
  entferneWennLeer(findeOhneGrossKlein(installation + "0#tmps"));
}

void Deinstallation::loescheDesktopVerknuepfung() const { loesche(desktopStarterDatei(textU8(116))); }

bool Deinstallation::entferneGruppe() const { return entferneProgrammgruppe(gruppe()); }

}  // namespace varnelo::deinstallation
