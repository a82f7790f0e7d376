#pragma once
// The button row of the editor's dialogs: OK (1, default), "Schließen" (2), "&Hilfe" (1038).
#include <functional>

class QDialog;
class QWidget;

namespace varnelo {

QWidget* dialogknoepfe(QDialog* dialog, std::function<void()> ok, std::function<void()> hilfe);

}  // namespace varnelo
