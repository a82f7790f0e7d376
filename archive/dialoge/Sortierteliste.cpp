#include "archive/dialoge/Sortierteliste.h"

#include <QListWidget>

#include "platform/kern/Textvergleich.h"

namespace varnelo::archive {

int fuegeSortiertEin(QListWidget* liste, const QString& text) {
  const std::string neu = text.toStdString();
  int zeile = 0;
  while (zeile < liste->count() &&
         platform::vergleicheOhneGrossKlein(liste->item(zeile)->text().toStdString(), neu) <= 0)
    ++zeile;
  liste->insertItem(zeile, text);
  return zeile;
}

bool hatEintragMitAnfang(const QListWidget* liste, const QString& text) {
  const std::string anfang = platform::kleinschreibung(text.toStdString());
  for (int i = 0; i < liste->count(); ++i)
    if (platform::kleinschreibung(liste->item(i)->text().toStdString()).compare(0, anfang.size(), anfang) == 0)
      return true;
  return false;
}

}  // namespace varnelo::archive
