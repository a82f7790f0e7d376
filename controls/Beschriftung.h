#pragma once
// A control's caption: the label is its buddy (the accelerator reaches the control) and the
// control carries the caption as its accessible name, which item views and combo boxes do not
// take from a buddy by themselves.
#include <QString>

class QLabel;
class QWidget;

namespace varnelo::controls {

void beschrifte(QLabel* beschriftung, QWidget* feld);

// The plain name of a control text, as a screen reader should say it: the accelerator marks
// taken out, a doubled "&&" read as one "&".
QString ohneKuerzel(QString text);

}  // namespace varnelo::controls
