#include "controls/Knopf.h"

#include <QPushButton>

#include "controls/Beschriftung.h"
#include "controls/Hilfeaufruf.h"

namespace varnelo::controls {

QPushButton* knopf(const QString& text, const char* name, QWidget* eltern, Eingabetaste eingabe) {
  auto* k = new QPushButton(text, eltern);
  k->setObjectName(QString::fromLatin1(name));
  // Qt's own name keeps every mark after the first; the plain one is set here once.
  k->setAccessibleName(ohneKuerzel(text));
  if (eingabe == Eingabetaste::NurVorgabeknopf) k->setAutoDefault(false);
  return k;
}

QPushButton* knopf(const QString& text, int nummer, QWidget* eltern, Eingabetaste eingabe) {
  return knopf(text, QByteArray::number(nummer).constData(), eltern, eingabe);
}

QPushButton* hilfeknopf(const QString& thema, QWidget* eltern) {
  QPushButton* k = knopf(QStringLiteral("&Hilfe"), hilfeNummer, eltern);
  QObject::connect(k, &QPushButton::clicked, k, [thema] { rufeHilfeThema(thema); });
  return k;
}

}  // namespace varnelo::controls
