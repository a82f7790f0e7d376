#pragma once
// The series dialog as the label view calls it through its hook (editor/ansicht/Registeraufruf.h).
#include <QWidget>
#include <optional>
#include <string>
#include <utility>

namespace varnelo::registerserie {

// Dialog 138 for a field of series `serie`: on OK the chosen series (empty for "<keine>") and
// the text the field takes; none on "Abbrechen".
std::optional<std::pair<std::string, std::string>> waehleRegisterserie(const std::string& serie, QWidget* eltern);

}  // namespace varnelo::registerserie
