#include "editor/zeichnung/Codezeichnung.h"

#include <QFontMetrics>
#include <QPainter>
#include <QVarLengthArray>
#include <algorithm>
#include <cmath>

#include "editor/model/Codevorrat.h"
#include "editor/model/Strichcode.h"
#include "platform/programmtexte/Textnummern.h"
#include "platform/programmtexte/Zeichenketten.h"

namespace varnelo::editor {

namespace tn = platform::textnummer;

namespace {

// The guard bars' feet and the text lines under a bar code whose bars end at `fuss` (in the
// frame of the code's box, `rahmen`), at mx device units per module.
void zeichneCodeschrift(QPainter& maler, const Codeform& form, const QTransform& rahmen, QPointF fuss, double mx) {
  // Fonts take whole pixel sizes: the text is set ten times larger and scaled down.
  constexpr double fein = 10;
  maler.setTransform(rahmen);
  maler.translate(fuss);
  maler.scale(mx, mx);
  maler.drawPath(form.unterlaengen);
  maler.scale(1 / fein, 1 / fein);
  maler.setPen(Qt::black);
  maler.setRenderHint(QPainter::TextAntialiasing, true);
  for (const Codeschrift& zeile : form.schrift) {
    QFont font(QStringLiteral("DejaVu Sans Mono"));
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(zeile.groesse * fein * 0.8))));
    maler.setFont(font);
    const QFontMetricsF metrik(font, maler.device());
    const double breite = metrik.horizontalAdvance(zeile.text);
    double x = zeile.x * fein;
    if (zeile.ausrichtung == 0) x -= breite / 2;
    else if (zeile.ausrichtung == 2) x -= breite;
    // The line's descent stays inside the code's box too (libzint sets the base line at its foot).
    const double grundlinie = std::min(zeile.grundlinie * fein, form.schriftHoehe * fein - metrik.descent());
    maler.drawText(QPointF(x, grundlinie), zeile.text);
  }
}

// The dark shapes of every kind a field can show are rectangles, libzint joining the modules
// of a run into one. Drawn as rectangles they reach a PDF page as one short operator each
// instead of a path of five points; that page content is what the engine then compresses,
// and for a sheet of codes it was most of the page. Any other shape draws the path as it is.
void zeichneFlaechen(QPainter& maler, const QPainterPath& flaechen) {
  const int n = flaechen.elementCount();
  QVarLengthArray<QRectF, 256> rechtecke;
  bool nurRechtecke = n % 5 == 0 && flaechen.fillRule() == Qt::WindingFill;
  for (int i = 0; nurRechtecke && i < n; i += 5) {
    // As QPainterPath::addRect lays a rectangle down: its corners clockwise, back to the first.
    const QPainterPath::Element a = flaechen.elementAt(i), b = flaechen.elementAt(i + 1), c = flaechen.elementAt(i + 2),
                                d = flaechen.elementAt(i + 3), e = flaechen.elementAt(i + 4);
    nurRechtecke = a.isMoveTo() && b.isLineTo() && c.isLineTo() && d.isLineTo() && e.isLineTo() && a.y == b.y &&
                   b.x == c.x && c.y == d.y && d.x == a.x && e.x == a.x && e.y == a.y;
    rechtecke.append(QRectF(a.x, a.y, c.x - a.x, c.y - a.y));
  }
  if (nurRechtecke) maler.drawRects(rechtecke.constData(), static_cast<int>(rechtecke.size()));
  else maler.drawPath(flaechen);
}

}  // namespace

QRectF codeRechteck(const Codeform& form, const QRectF& innen, int ausrichtung, bool senkrecht, bool ganzePunkte) {
  // A vertical field's code is laid out in the box turned, then turned back when drawn.
  const double bw = senkrecht ? innen.height() : innen.width();
  const double bh = senkrecht ? innen.width() : innen.height();
  if (bw <= 0 || bh <= 0 || form.gesamtBreite() <= 0) return {};
  double modul =
      form.flaechencode ? std::min(bw / form.gesamtBreite(), bh / form.gesamtHoehe()) : bw / form.gesamtBreite();
  if (ganzePunkte && modul >= 1) modul = std::floor(modul);
  const double w = modul * form.gesamtBreite();
  const double h = form.flaechencode ? modul * form.gesamtHoehe() : bh;
  double x = 0;
  if (ausrichtung == 1) x = (bw - w) / 2;
  else if (ausrichtung == 2) x = bw - w;
  double y = (bh - h) / 2;
  if (ganzePunkte) {
    x = std::floor(x);
    y = std::floor(y);
  }
  return QRectF(x, y, w, h);
}

bool zeichneFeldcode(QPainter& maler, const FeldEintrag& feld, const QRectF& innen, bool ganzePunkte,
                     Codevorrat* vorrat) {
  const std::optional<Codeangabe> angabe = leseCodeangabe(feld.Code);
  if (!angabe) return false;
  const std::shared_ptr<const Codeergebnis> ergebnis = kodiere(vorrat, *angabe, codetext(feld));
  if (!ergebnis->form) return !ergebnis->fehler.meldung;
  const Codeform& form = *ergebnis->form;
  if (pruefeGroesse(form, angabe->art, feld).meldung) return false;
  const bool senkrecht = feld.Senkrecht == 1;
  const QRectF lage = codeRechteck(form, innen, feld.Ausrichtung, senkrecht, ganzePunkte);
  if (lage.isEmpty()) return true;

  maler.save();
  // Into the box's own frame: a vertical field's code reads along the field like its text,
  // upwards when Drehung is 0.
  maler.translate(innen.topLeft());
  if (senkrecht) {
    if (feld.Drehung == 0) {
      maler.translate(0, innen.height());
      maler.rotate(-90);
    } else {
      maler.translate(innen.width(), 0);
      maler.rotate(90);
    }
  }
  // The quiet zone is the paper itself: white under the code, so that a hatch or a frame
  // never reaches into it.
  const QTransform rahmen = maler.transform();
  maler.fillRect(lage, Qt::white);
  const double mx = lage.width() / form.gesamtBreite();
  // A bar code's text takes its room below the bars at the module's scale; a box too low for
  // both keeps the bars whole and leaves the text out.
  const double schriftRaum = form.schriftHoehe * mx;
  const bool mitSchrift = !form.flaechencode && !form.schrift.empty() && lage.height() > 2 * schriftRaum;
  const double my = form.flaechencode ? mx : lage.height() - (mitSchrift ? schriftRaum : 0);
  const QPointF ursprung(lage.left() + form.ruhe.links * mx,
                         lage.top() + form.ruhe.oben * (form.flaechencode ? my : 0));
  maler.translate(ursprung);
  maler.scale(mx, my);
  maler.setPen(Qt::NoPen);
  maler.setBrush(Qt::black);
  // Edges stay sharp: modules that meet must not leave a hair line between them.
  maler.setRenderHint(QPainter::Antialiasing, false);
  zeichneFlaechen(maler, form.flaechen);
  if (mitSchrift) zeichneCodeschrift(maler, form, rahmen, ursprung + QPointF(0, my), mx);
  maler.restore();
  return true;
}

void zeichneCodefehler(QPainter& maler, const QRect& rahmen, double s) {
  maler.save();
  const QColor rot(255, 0, 0);
  maler.setPen(QPen(rot, std::max(1.0, s / 4)));
  maler.setBrush(Qt::NoBrush);
  const QRect r = rahmen.adjusted(0, 0, -1, -1);
  maler.drawRect(r);
  maler.drawLine(r.topLeft(), r.bottomRight());
  maler.drawLine(r.bottomLeft(), r.topRight());
  maler.setClipRect(rahmen, maler.hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
  QFont font(QStringLiteral("Arial"));
  font.setPixelSize(std::max(9, static_cast<int>(s * 14 / 3 * 0.75)));
  font.setBold(true);
  maler.setFont(font);
  const QString text = platform::zeichenkette(tn::CodeUngueltig);
  QFontMetrics metrik(font, maler.device());
  const QRect textbox = metrik.boundingRect(text).adjusted(-2, -1, 2, 1);
  QRect feld = textbox;
  feld.moveCenter(rahmen.center());
  maler.fillRect(feld, Qt::white);
  maler.setPen(rot);
  maler.drawText(feld, Qt::AlignCenter, text);
  maler.restore();
}

}  // namespace varnelo::editor
