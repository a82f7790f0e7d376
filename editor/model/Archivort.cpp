#include "editor/model/Archivort.h"

#include "platform/desktop/Installationsdatei.h"
#include "platform/kern/Pfade.h"
#include "storage/Archivablage.h"

namespace varnelo::editor {

std::string archivortDatei(const std::string& datenVerzeichnis) {
  return platform::findeOhneGrossKlein(platform::mitTrenner(datenVerzeichnis) + platform::installationsDateiname);
}

std::string archivserverVon(const std::string& datenVerzeichnis) {
  if (datenVerzeichnis.empty()) return {};
  return platform::Installationsdatei(archivortDatei(datenVerzeichnis)).archivServer();
}

void archivortSetzen(const std::string& datenVerzeichnis) {
  storage::setzeArchivserver(datenVerzeichnis, archivserverVon(datenVerzeichnis));
}

}  // namespace varnelo::editor
