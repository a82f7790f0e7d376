/*
 * Keeps the one function registered for assigning groups and passes calls on to it.
 */
#include "editor/ansicht/Gruppenaufruf.h"

namespace varnelo::editor {
namespace {

Gruppenzuweisung& hook() {
  static Gruppenzuweisung zuweisung;
  return zuweisung;
}

}  // namespace

void setzeGruppenzuweisung(Gruppenzuweisung zuweisung) { hook() = std::move(zuweisung); }

std::optional<std::string> rufeGruppenzuweisung(const std::string& archivDatei, int archivNummer,
                                                const std::string& gruppen, QWidget* eltern) {
  // Calling an empty std::function would throw, so an unset hook counts as no answer.
  if (!hook()) return std::nullopt;
  return hook()(archivDatei, archivNummer, gruppen, eltern);
}

}  // namespace varnelo::editor
