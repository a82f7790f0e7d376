#pragma once
// A push button of the dialogs, addressed by its control number like the dialog templates and
// heard by its text without the accelerator mark.
#include <QString>

class QPushButton;
class QWidget;

namespace varnelo::controls {

// The control number of every dialog's help button.
inline constexpr int hilfeNummer = 1038;

// Whether the button answers the Enter key while it has the focus (what a dialog's buttons do
// by default), or only the dialog's default button answers it.
enum class Eingabetaste { BeiFokus, NurVorgabeknopf };

QPushButton* knopf(const QString& text, int nummer, QWidget* eltern, Eingabetaste eingabe = Eingabetaste::BeiFokus);
// The same for the few buttons that carry a name instead of a number.
QPushButton* knopf(const QString& text, const char* name, QWidget* eltern,
                   Eingabetaste eingabe = Eingabetaste::BeiFokus);

// "&Hilfe" (1038), showing topic `thema` (e.g. "Neu.htm") through the help hook.
QPushButton* hilfeknopf(const QString& thema, QWidget* eltern);

}  // namespace varnelo::controls
