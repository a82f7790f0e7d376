/*
 * Holds the registered series dialog as a function and forwards each request to it.
 */
#include "editor/ansicht/Registeraufruf.h"

namespace varnelo::editor {
namespace {

Registerserienwahl& hook() {
  static Registerserienwahl wahl;
  return wahl;
}

}  // namespace

void setzeRegisterserienwahl(Registerserienwahl wahl) { hook() = std::move(wahl); }

std::optional<std::pair<std::string, std::string>> rufeRegisterserienwahl(const std::string& serie, QWidget* eltern) {
  // An empty std::function throws when called; no hook means no choice.
  if (!hook()) return std::nullopt;
  return hook()(serie, eltern);
}

}  // namespace varnelo::editor
