/*
 * Derives the path of one database from that of its neighbour by changing the file name and
 * keeping the folder.
 */
#include "editor/model/Datenbankpfade.h"

#include "platform/kern/Pfade.h"

namespace varnelo::editor {

std::string archivPfad(const std::string& formatDatei) {
  return platform::ordnerTeil(formatDatei) + "D_" + platform::dateiTeil(formatDatei);
}

std::string vorlagenPfad(const std::string& formatDatei) {
  return platform::ordnerTeil(formatDatei) + "V_" + platform::dateiTeil(formatDatei);
}

std::string formatPfadAusVorlage(const std::string& vorlagenDatei) {
  std::string datei = platform::dateiTeil(vorlagenDatei);
  // The prefix is cut unseen, so "V_Typ.mdb" and "D_Typ.mdb" both give "Typ.mdb"; a name of two
  // characters or fewer leaves just the folder.
  return platform::ordnerTeil(vorlagenDatei) + (datei.size() > 2 ? datei.substr(2) : std::string());
}

bool istDemoDatei(const std::string& formatDatei) { return platform::dateiTeil(formatDatei) == "Demostart.mdb"; }

}  // namespace varnelo::editor
