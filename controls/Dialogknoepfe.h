#pragma once
// The button row of the dialogs: OK (1, default), "Schließen" or "Abbrechen" (2), "&Hilfe"
// (1038); and OK by double click in a dialog's list.
#include <QString>
#include <functional>

class QAbstractItemView;
class QDialog;
class QWidget;

namespace varnelo::controls {

// The text of button 2, which rejects the dialog.
enum class Zweitknopf { Schliessen, Abbrechen };

// OK runs `ok`; help shows topic `hilfethema` through the help hook.
QWidget* dialogknoepfe(QDialog* dialog, std::function<void()> ok, const QString& hilfethema,
                       Zweitknopf zweiter = Zweitknopf::Schliessen);

// A double click anywhere in the list acts as OK, even where no entry is.
void okBeiDoppelklick(QAbstractItemView* liste, std::function<void()> ok);

// A list of a choice dialog opens on an entry: the one already chosen, else the first. The
// keyboard then starts where it is seen (Return takes it, Down goes to the second entry).
void waehleAnfangszeile(QAbstractItemView* liste);

}  // namespace varnelo::controls
