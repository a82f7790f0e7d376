#pragma once
// The group assignment of a label (command 32799) through a hook that the program sets at
// start-up: the dialog lives with the archive management, which builds on the editor, so the
// view reaches it without depending on it.
#include <QWidget>
#include <functional>
#include <optional>
#include <string>

namespace varnelo::editor {

// In: the archive database the label is stored in, its ArchivNummer (-1: not stored yet) and
// its group text. Out: the new group text on OK, none on "Schließen".
using Gruppenzuweisung = std::function<std::optional<std::string>(const std::string& archivDatei, int archivNummer,
                                                                  const std::string& gruppen, QWidget* eltern)>;

void setzeGruppenzuweisung(Gruppenzuweisung zuweisung);
// None when no hook is set or the dialog was closed without OK.
std::optional<std::string> rufeGruppenzuweisung(const std::string& archivDatei, int archivNummer,
                                                const std::string& gruppen, QWidget* eltern);

}  // namespace varnelo::editor
