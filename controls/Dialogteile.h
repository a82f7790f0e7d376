#pragma once
// Pieces that the register series dialogs share.
#include <QString>
#include <functional>

class QDialog;
class QWidget;

namespace varnelo {

// The editor's button row OK (1), "Abbrechen" (2), "&Hilfe" (1038 showing topic `thema`).
QWidget* knoepfeMitAbbrechen(QDialog* dialog, std::function<void()> ok, const QString& thema);

// Runs a step that reads or writes register.mdb; an engine error abandons the step and is
// shown with its own text. False when the step was abandoned.
bool mitEnginefehler(const std::function<void()>& schritt);

}  // namespace varnelo
