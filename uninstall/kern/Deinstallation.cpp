#include "Deinstallation.h"

#include <filesystem>
#include <system_error>

#include "platform/desktop/Startmenue.h"
#include "platform/desktop/Systemordner.h"
#include "platform/kern/Deinstallationsprotokoll.h"
#include "platform/kern/Pfade.h"
#include "uninstall/kern/Deinstallationstexte.h"

namespace fs = std::filesystem;

namespace varnelo::uninstall {

namespace {

// "Varnelo_Server_Demo.exe" with ".ini" for its extension.
std::string einstellungsName() {
  std::string name = textU8(119);
  const auto punkt = name.rfind('.');
  return (punkt == std::string::npos ? name : name.substr(0, punkt)) + ".ini";
}

void loesche(const std::string& datei) {
  std::error_code fehler;
  fs::remove(platform::findeOhneGrossKlein(datei), fehler);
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

Deinstallation::Deinstallation() : protokoll_(platform::windowsOrdner() + textU8(139)) {}
Deinstallation::Deinstallation(std::string protokollDatei) : protokoll_(std::move(protokollDatei)) {}

std::string Deinstallation::installationsOrdner() const {
  return protokoll_.zielOrdner(platform::mitHeimOrdner(textU8(140)));
}

std::string Deinstallation::gruppe() const { return protokoll_.gruppe(textU8(118)); }

long Deinstallation::dateiAnzahl() const { return protokoll_.dateiAnzahl(); }

void Deinstallation::loescheDateien(const std::function<void(const std::string&)>& zeige,
                                    const std::function<void()>& geloescht) const {
  for (const std::string& pfad : protokoll_.dateien()) {
    if (pfad.size() <= 2) continue;
    zeige(platform::dateiTeil(pfad));
    std::error_code fehler;
    // A logged folder or link is not a file of the installation: only files are deleted.
    if (fs::is_regular_file(fs::symlink_status(pfad, fehler)) && fs::remove(pfad, fehler) && !fehler) geloescht();
  }
}

void Deinstallation::entferneOrdner() const {
  const std::vector<std::string> ordner = protokoll_.ordner();
  for (auto eintrag = ordner.rbegin(); eintrag != ordner.rend(); ++eintrag)
    if (!eintrag->empty()) entferneWennLeer(*eintrag);
}

void Deinstallation::loescheEinstellungsdateien() const {
  loesche(platform::windowsOrdner() + einstellungsName());
  const std::string installation = platform::mitTrenner(installationsOrdner());
  const std::string werkzeuge = platform::findeOhneGrossKlein(installation + "ZQVSYS");
  for (const std::string& name : {einstellungsName(), std::string("zqv_ettm.ini"), std::string("iPOSDIALOG.ini"),
                                  std::string("zqvform.ini"), textU8(139)})
    loesche(platform::mitTrenner(werkzeuge) + name);
  entferneWennLeer(werkzeuge);
  entferneWennLeer(platform::findeOhneGrossKlein(installation + "0#tmps"));
}

void Deinstallation::loescheDesktopVerknuepfung() const { loesche(platform::desktopStarterDatei(textU8(116))); }

bool Deinstallation::entferneGruppe() const { return platform::entferneProgrammgruppe(gruppe()); }

void Deinstallation::entferneSichSelbst(const std::string& programm) const {
  const std::string windows = platform::windowsOrdner();
  std::error_code fehler;
  // A running program may delete its own file here; only the copy that setup put there goes.
  if (fs::equivalent(fs::path(programm).parent_path(), windows, fehler)) loesche(programm);
  loesche(protokoll_.datei());
  loesche(windows + "m_s.ini");
  entferneWennLeer(windows);
}

}  // namespace varnelo::uninstall
