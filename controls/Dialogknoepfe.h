#pragma once
// The button row of the editor's dialogs: OK (1, default), "Schließen" (2), "&Hilfe" (1038);
// and OK by double click in a dialog's list.
#include <functional>

class QAbstractItemView;
class QDialog;
class QWidget;

namespace varnelo {

QWidget* dialogknoepfe(QDialog* dialog, std::function<void()> ok, std::function<void()> hilfe);

// A double click anywhere in the list acts as OK, even where no entry is.
void okBeiDoppelklick(QAbstractItemView* liste, std::function<void()> ok);

}  // namespace varnelo
