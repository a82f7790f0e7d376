#pragma once
// A control's caption: the label is its buddy (the accelerator reaches the control) and the
// control carries the caption as its accessible name, which item views and combo boxes do not
// take from a buddy by themselves.
class QLabel;
class QWidget;

namespace varnelo {

void beschrifte(QLabel* beschriftung, QWidget* feld);

}  // namespace varnelo
