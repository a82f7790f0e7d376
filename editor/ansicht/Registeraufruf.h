#pragma once
// The register series of a field ("Registerserien") through a hook that the program sets at
// start-up: the dialog lives with the register series, whose model builds on the editor's, so
// the view reaches it without depending on it.
#include <QWidget>
#include <functional>
#include <optional>
#include <string>
#include <utility>

namespace varnelo::editor {

// In: the field's series. Out on OK: the chosen series and the text it gives the field (an
// empty series: the field gives its series up); none on "Abbrechen".
using Registerserienwahl =
    std::function<std::optional<std::pair<std::string, std::string>>(const std::string& serie, QWidget* eltern)>;

void setzeRegisterserienwahl(Registerserienwahl wahl);
// None when no hook is set or the dialog was left without OK.
std::optional<std::pair<std::string, std::string>> rufeRegisterserienwahl(const std::string& serie, QWidget* eltern);

}  // namespace varnelo::editor
