/*
 * Ties a label to its field and names the field after the label's text.
 */
#include "controls/Beschriftung.h"

#include <QLabel>

namespace varnelo::controls {

void beschrifte(QLabel* beschriftung, QWidget* feld) {
  beschriftung->setBuddy(feld);
  feld->setAccessibleName(ohneKuerzel(beschriftung->text()));
}

QString ohneKuerzel(QString text) {
  QString name;
  name.reserve(text.size());
  for (qsizetype i = 0; i < text.size(); ++i) {
    // ++i steps over the mark to the character it precedes; a trailing mark is dropped.
    if (text[i] == QLatin1Char('&') && ++i == text.size()) break;
    name += text[i];
  }
  return name;
}

}  // namespace varnelo::controls
