#include "printing/model/Druckausgabe.h"

#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <algorithm>

#include "editor/zeichnung/Bildmassstab.h"

namespace varnelo {

void richteSeiteEin(QPrinter& drucker, const Druckbogen& bogen) {
  const double kurz = std::min(bogen.bogen.breite, bogen.bogen.hoehe);
  const double lang = std::max(bogen.bogen.breite, bogen.bogen.hoehe);
  QPageSize papier(QPageSize::A4);
  if (kurz > 0) {
    const QSizeF groesse(kurz, lang);
    const QPageSize::PageSizeId id = QPageSize::id(groesse, QPageSize::Millimeter, QPageSize::FuzzyMatch);
    papier = id == QPageSize::Custom ? QPageSize(groesse, QPageSize::Millimeter) : QPageSize(id);
  }
  drucker.setPageSize(papier);
  drucker.setPageOrientation(bogen.quer() ? QPageLayout::Landscape : QPageLayout::Portrait);
}

bool druckeSeiten(QPrinter& drucker, const Druckbogen& bogen, const std::vector<Seite>& seiten,
                  const Justierung& justierung) {
  QPainter maler;
  if (!maler.begin(&drucker)) return false;
  const double s = geraeteJeMillimeter(drucker.logicalDpiX());
  bool erste = true;
  for (const Seite& seite : seiten) {
    if (!erste && !drucker.newPage()) {
      maler.end();
      return false;
    }
    erste = false;
    maleSeite(maler, bogen, seite, justierung, s);
  }
  druckFertigFuerBilder();
  return maler.end();
}

bool druckeGruppe(QPrinter& drucker, const PrintGroup& gruppe, const Druckbogen& bogen, int start,
                  const Justierung& justierung) {
  richteSeiteEin(drucker, bogen);
  drucker.setDocName(QStringLiteral("Varnelo: ") + QString::fromStdString(bogen.bogen.name));
  return druckeSeiten(drucker, bogen, planeSeiten(gruppe, start, bogen.aufkleberJeBogen()), justierung);
}

}  // namespace varnelo
