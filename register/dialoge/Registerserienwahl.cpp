#include "register/dialoge/Registerserienwahl.h"

#include "register/dialoge/CRegisterserien.h"

namespace varnelo::registerserie {

std::optional<std::pair<std::string, std::string>> waehleRegisterserie(const std::string& serie, QWidget* eltern) {
  CRegisterserien dialog(serie, eltern);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return std::pair(dialog.serie(), dialog.text());
}

}  // namespace varnelo::registerserie
