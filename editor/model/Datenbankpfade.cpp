#include "editor/model/Datenbankpfade.h"

#include "platform/kern/Pfade.h"

namespace varnelo {

std::string archivPfad(const std::string& formatDatei) {
  return ordnerTeil(formatDatei) + "D_" + dateiTeil(formatDatei);
}

std::string vorlagenPfad(const std::string& formatDatei) {
  return ordnerTeil(formatDatei) + "V_" + dateiTeil(formatDatei);
}

std::string formatPfadAusVorlage(const std::string& vorlagenDatei) {
  std::string datei = dateiTeil(vorlagenDatei);
  return ordnerTeil(vorlagenDatei) + (datei.size() > 2 ? datei.substr(2) : std::string());
}

bool istDemoDatei(const std::string& formatDatei) { return dateiTeil(formatDatei) == "Demostart.mdb"; }

}  // namespace varnelo
