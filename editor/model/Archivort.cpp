#include "editor/model/Archivort.h"

#include "platform/desktop/Installationsdatei.h"
#include "platform/kern/Ini.h"
#include "platform/kern/Pfade.h"
#include "storage/Archivablage.h"
#include "storage/Servermodul.h"

namespace varnelo::editor {

std::string archivortDatei(const std::string& datenVerzeichnis) {
  return platform::findeOhneGrossKlein(platform::mitTrenner(datenVerzeichnis) + platform::installationsDateiname);
}

std::string archivserverVon(const std::string& datenVerzeichnis) {
  if (datenVerzeichnis.empty()) return {};
  const std::string datei = archivortDatei(datenVerzeichnis);
  std::string verbindung = platform::Installationsdatei(datei).archivServer();
  // Too long to be read whole by every workstation: not used at all, neither cut (it might lose
  // its sslmode) nor replaced by the files (the labels would go where the others never look).
  if (const std::string zuLang = platform::iniZuLang("Archiv", "Server", verbindung, platform::iniPufferHilfe, datei);
      !zuLang.empty())
    storage::servermodul::verweigereVerbindung(verbindung, zuLang);
  return verbindung;
}

void archivortSetzen(const std::string& datenVerzeichnis) {
  storage::setzeArchivserver(datenVerzeichnis, archivserverVon(datenVerzeichnis));
}

}  // namespace varnelo::editor
