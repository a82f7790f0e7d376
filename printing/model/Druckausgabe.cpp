/*
 * Sets up the paper and paints planned pages onto a printer or PDF device. druckeGruppe sets the
 * page, plans the pages and passes them to druckeSeiten, which feeds them one by one to a
 * Seitendruck. That session opens its painter with the first page, asks the device for a new page
 * before each later one, and keeps a failure in ok, so that later pages are refused.
 */
#include "printing/model/Druckausgabe.h"

#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <algorithm>
#include <memory>

#include "editor/zeichnung/Bildmassstab.h"

namespace varnelo::printing {

void richteSeiteEin(QPagedPaintDevice& drucker, const Druckbogen& bogen) {
  // The page takes the sheet's whole millimetres, as it always has.
  const platform::Millimeter breite(bogen.typ.breite.ganzeMillimeter()), hoehe(bogen.typ.hoehe.ganzeMillimeter());
  // Qt describes paper upright, so the short side goes first and the orientation is set apart: a
  // 297 x 210 sheet is matched as 210 x 297, which is A4, and then turned.
  const platform::Millimeter kurz = std::min(breite, hoehe);
  const platform::Millimeter lang = std::max(breite, hoehe);
  QPageSize papier(QPageSize::A4);
  // A sheet with a side of zero keeps the A4 set above.
  if (kurz > platform::Millimeter(0)) {
    const QSizeF groesse(kurz.wert(), lang.wert());
    const QPageSize::PageSizeId id = QPageSize::id(groesse, QPageSize::Millimeter, QPageSize::FuzzyMatch);
    papier = id == QPageSize::Custom ? QPageSize(groesse, QPageSize::Millimeter) : QPageSize(id);
  }
  drucker.setPageSize(papier);
  drucker.setPageOrientation(bogen.quer() ? QPageLayout::Landscape : QPageLayout::Portrait);
}

// The device and the sheet are held by reference and must outlive the session; the offsets are
// copied.
struct Seitendruck::Zustand {
  QPagedPaintDevice& drucker;
  const Druckbogen& bogen;
  Justierung justierung;
  QPainter maler;
  editor::Codevorrat* codes = nullptr;
  bool ok = true, erste = true, offen = false;
  double s = 0;
};

Seitendruck::Seitendruck(QPagedPaintDevice& drucker, const Druckbogen& bogen, const Justierung& justierung,
                         editor::Codevorrat* codes)
    : z_(new Zustand{drucker, bogen, justierung, {}, codes}) {}

Seitendruck::~Seitendruck() { ende(); }

bool Seitendruck::seite(const Seite& seite) {
  Zustand& z = *z_;
  if (!z.ok) return false;
  if (z.erste) {
    z.ok = z.offen = z.maler.begin(&z.drucker);
    if (!z.ok) return false;
    // Read once the painter is open and kept for the whole job, so its pages share one scale.
    z.s = platform::geraeteJeMillimeter(z.drucker.logicalDpiX());
  } else if (!z.drucker.newPage()) {
    return z.ok = false;
  }
  z.erste = false;
  maleSeite(z.maler, z.bogen, seite, z.justierung, z.s, z.codes);
  return true;
}

bool Seitendruck::ende() {
  Zustand& z = *z_;
  if (z.offen) {
    editor::druckFertigFuerBilder();
    // end() stands first so that the painter is closed even when a page was refused and ok is
    // already false.
    z.ok = z.maler.end() && z.ok;
    z.offen = false;
  } else if (z.erste) {
    // A job without pages still opens the device, as the printer expects a document.
    z.erste = false;
    z.ok = z.maler.begin(&z.drucker) && z.maler.end() && z.ok;
  }
  return z.ok;
}

bool druckeSeiten(QPagedPaintDevice& drucker, const Druckbogen& bogen, const std::vector<Seite>& seiten,
                  const Justierung& justierung, editor::Codevorrat* codes) {
  Seitendruck druck(drucker, bogen, justierung, codes);
  // On a refused page the destructor of druck closes the job.
  for (const Seite& seite : seiten)
    if (!druck.seite(seite)) return false;
  return druck.ende();
}

QString auftragsname(const Druckbogen& bogen) {
  return QStringLiteral("Varnelo: ") + QString::fromStdString(bogen.typ.name);
}

bool druckeGruppe(QPagedPaintDevice& drucker, const PrintGroup& gruppe, const Druckbogen& bogen, int start,
                  const Justierung& justierung, editor::Codevorrat* codes) {
  // The page is set before painting begins, so that the first page already has the sheet's size.
  richteSeiteEin(drucker, bogen);
  return druckeSeiten(drucker, bogen, planeSeiten(gruppe, start, bogen.aufkleberJeBogen()), justierung, codes);
}

}  // namespace varnelo::printing
