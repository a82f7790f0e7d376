#pragma once
// A control's caption: the label is its buddy (the accelerator reaches the control) and the
// control carries the caption as its accessible name, which item views and combo boxes do not
// take from a buddy by themselves.
#include <QBoxLayout>
#include <QLabel>
#include <QString>

namespace varnelo::controls {

void beschrifte(QLabel* beschriftung, QWidget* feld);

// A new field (control `nummer`) with the caption `text` above it in `spalte`. The caption is
// made first, so that a reader meets it before the field, as on screen.
template <class Feld>
Feld* beschriftetesFeld(const QString& text, int nummer, QWidget* eltern, QBoxLayout* spalte) {
  auto* beschriftung = new QLabel(text, eltern);
  auto* feld = new Feld(eltern);
  feld->setObjectName(QString::number(nummer));
  beschrifte(beschriftung, feld);
  spalte->addWidget(beschriftung);
  spalte->addWidget(feld);
  return feld;
}

// The plain name of a control text, as a screen reader should say it: the accelerator marks
// taken out, a doubled "&&" read as one "&".
QString ohneKuerzel(QString text);

}  // namespace varnelo::controls
