#include "controls/Beschriftung.h"

#include <QLabel>
#include <QRegularExpression>

namespace varnelo {

void beschrifte(QLabel* beschriftung, QWidget* feld) {
  beschriftung->setBuddy(feld);
  QString name = beschriftung->text();
  name.remove(QRegularExpression(QStringLiteral("&(?!&)")));
  feld->setAccessibleName(name);
}

}  // namespace varnelo
