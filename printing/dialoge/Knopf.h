#pragma once
// A push button of the print dialogs, addressed by its control number like the templates.
#include <QPushButton>

namespace varnelo {

inline QPushButton* knopf(const QString& text, const char* nummer, QWidget* eltern) {
  auto* k = new QPushButton(text, eltern);
  k->setObjectName(QString::fromLatin1(nummer));
  return k;
}

}  // namespace varnelo
