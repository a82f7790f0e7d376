#include "printing/model/Justierungsblatt.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "platform/programmtexte/Zeichenketten.h"
#include "platform/schrift/SchriftQt.h"

namespace varnelo::printing {
namespace {

QFont arial(long zeichenHoehe, int gewicht = 400) {
  platform::Schriftbeschreibung s;
  s.name = "Arial";
  s.gewicht = gewicht;
  return zuQFont(s, -zeichenHoehe);  // negative: the height of the characters themselves
}

// Text with its cell's top-left corner at (x, y), as the sheet places its lines.
void schreibe(QPainter& maler, int x, int y, const QString& text) {
  QFontMetrics m(maler.font(), maler.device());
  maler.drawText(QPoint(x, y + m.ascent()), text);
}

constexpr int anweisungen[] = {28100, 28400, 28500, 28200, 28300, 28600, 28700, 28800};

// A stroke with arrow heads of length k at both ends (two strokes at 45 degrees per head).
void pfeil(QPainter& maler, QPoint von, QPoint bis, int k) {
  maler.drawLine(von, bis);
  const int dx = bis.x() == von.x() ? 0 : (bis.x() > von.x() ? 1 : -1);
  const int dy = bis.y() == von.y() ? 0 : (bis.y() > von.y() ? 1 : -1);
  const int h = static_cast<int>(k / std::sqrt(2.0));
  for (auto [spitze, r] : {std::pair{von, 1}, std::pair{bis, -1}}) {
    // The two strokes go back along the arrow and out to both sides.
    const int ax = r * dx, ay = r * dy;
    maler.drawLine(spitze, spitze + QPoint(ax * h - ay * h, ay * h - ax * h));
    maler.drawLine(spitze, spitze + QPoint(ax * h + ay * h, ay * h + ax * h));
  }
}

// A measuring line of `laenge` device units from `anfang`, across (waagerecht) or down, with a
// tick every `teilung` units (every fifth longer) below or right of it and end ticks across
// the line, between which the user measures; its caption on the other side, along the
// line. Both ends
// lie on whole device units, so that the length is the nearest the printer can do.
void messlinie(QPainter& maler, QPoint anfang, int laenge, double teilung, bool waagerecht,
               const QString& beschriftung) {
  auto punkt = [&](double entlang, double quer) {
    const QPoint d(static_cast<int>(std::lround(entlang)), static_cast<int>(std::lround(quer)));
    return waagerecht ? anfang + d : anfang + QPoint(d.y(), d.x());
  };
  maler.drawLine(punkt(0, 0), punkt(laenge, 0));
  const int striche = static_cast<int>(std::lround(laenge / teilung));
  for (int i = 0; i <= striche; ++i) {
    const double lage = i == striche ? laenge : i * teilung;
    if (i == 0 || i == striche) maler.drawLine(punkt(lage, -3 * teilung / 10), punkt(lage, 3 * teilung / 10));
    else maler.drawLine(punkt(lage, 0), punkt(lage, (i % 5 == 0 ? 4 : 2) * teilung / 10));
  }
  QFontMetrics m(maler.font(), maler.device());
  maler.save();
  maler.translate(punkt(0, -teilung * 6 / 10));
  if (!waagerecht) maler.rotate(90);
  maler.drawText(QPointF(teilung / 2, -m.descent()), beschriftung);
  maler.restore();
}

// Where the measuring lines lie, in mm from the printable area's corner: below the text and
// along its right side, inside the printable area of an A4 sheet.
constexpr double waagerechtLaenge = 150, senkrechtLaenge = 250;
constexpr QPointF waagerechtAnfang(10, 215), senkrechtAnfang(190, 18);

// Both measuring lines at `jeMillimeter` device units per millimetre from `ecke`.
void maleMesslinien(QPainter& maler, double jeMillimeter, QPoint ecke) {
  auto geraete = [jeMillimeter](double mm) { return static_cast<int>(std::lround(mm * jeMillimeter)); };
  auto lage = [&](QPointF mm) { return ecke + QPoint(geraete(mm.x()), geraete(mm.y())); };
  messlinie(maler, lage(waagerechtAnfang), geraete(waagerechtLaenge), 10 * jeMillimeter, true,
            platform::zeichenkette(28811));
  messlinie(maler, lage(senkrechtAnfang), geraete(senkrechtLaenge), 10 * jeMillimeter, false,
            platform::zeichenkette(28812));
}

}  // namespace

void maleJustierungsblatt(QPainter& maler, int dpiX, const Blattangaben& a) {
  const double u = dpiX / 96.0;
  auto e = [u](double wert) { return static_cast<int>(wert * u); };
  maler.save();
  maler.setPen(QPen(Qt::black, 3, Qt::SolidLine, Qt::FlatCap));  // the lines end where they are measured
  maler.drawLine(0, 0, e(150), 0);
  maler.drawLine(0, 1, e(150), 1);
  maler.drawLine(0, 0, 0, e(184));
  maler.setFont(arial(e(14)));
  schreibe(maler, e(152), 1, platform::zeichenkette(28000));
  schreibe(maler, 1, e(182), platform::zeichenkette(27900));
  int y = e(300);
  for (int n : anweisungen) {
    schreibe(maler, 1, y, platform::zeichenkette(n));
    y += e(33);
  }
  y += e(2 * 25) - e(33) - e(25);  // the first information line 2 x 25 below the last instruction
  auto info = [&](int nummer, const QString& wert, const char* abstand) {
    y += e(25);
    schreibe(maler, 1, y, platform::zeichenkette(nummer) + QLatin1String(abstand) + wert);
  };
  info(28802, a.programm, "   ");
  info(28803, a.system, "   ");
  info(28801, a.drucker, "   ");
  if (!a.anschluss.isEmpty()) {
    QString port = a.anschluss;
    if (port.endsWith(u':')) port.chop(1);
    info(28804, port, "      ");
  }
  // The measuring lines of the scale correction: true millimetres at the printer's
  // resolution, not scaled by any correction, so that a measured length gives the scale.
  maler.setFont(arial(e(12)));
  maleMesslinien(maler, platform::geraeteJeMillimeter(dpiX), QPoint(0, 0));
  maler.restore();
}

// The preview's paper stands 300 pixels for 210 mm across; its measuring lines take that
// scale a little smaller, so that they stay on the paper below and beside the larger text.
constexpr double vorschauJeMillimeter = 1.35;

void maleJustierungsvorschau(QPainter& maler) {
  constexpr double d = 0.24;
  auto e = [](double wert) { return static_cast<int>(wert * d); };
  const int ecke = 25;
  maler.save();
  maler.setPen(QPen(Qt::black, 1));
  maler.setBrush(Qt::white);
  maler.drawRect(QRect(QPoint(10, 10), QPoint(309, 396)));
  maler.drawLine(ecke, ecke, ecke + e(150), ecke);
  maler.drawLine(ecke, ecke, ecke, ecke + e(184));
  maler.setFont(arial(e(58)));
  schreibe(maler, ecke + e(150), ecke, platform::zeichenkette(28000));
  schreibe(maler, ecke, ecke + e(184), platform::zeichenkette(27900));
  maler.setFont(arial(e(28)));
  int y = ecke + e(370);
  for (int n : anweisungen) {
    schreibe(maler, ecke, y, platform::zeichenkette(n));
    y += e(43);
  }
  maler.setPen(QPen(QColor(255, 0, 0), 1, Qt::SolidLine));
  pfeil(maler, QPoint(ecke + e(130), 10), QPoint(ecke + e(130), ecke), e(17));
  pfeil(maler, QPoint(10, ecke + e(164)), QPoint(ecke, ecke + e(164)), e(17));
  maler.setPen(QPen(Qt::black, 1));
  maler.setFont(arial(e(24)));
  maleMesslinien(maler, vorschauJeMillimeter, QPoint(ecke, ecke));
  maler.restore();
}

void maleKontrollblatt(QPainter& maler, int dpiX, const Druckbogen& bogen, const Justierung& j) {
  const double s = millimeterFaktor(dpiX);
  maler.save();
  maler.setFont(arial(58, 900));
  schreibe(maler, 10, 10, QString::fromStdString(bogen.typ.name));
  maler.setPen(QPen(Qt::black, 2, Qt::SolidLine));
  maler.setBrush(Qt::NoBrush);
  const std::size_t felder = std::min<std::size_t>(bogen.typ.felder.size(), editor::maxFelder);
  for (int a = 0; a < bogen.aufkleberJeBogen(); ++a) {
    const schildtyp::Aufkleberlage& p = bogen.typ.aufkleber[static_cast<std::size_t>(a)];
    const QPointF u = ganzerUrsprung(p, j, bogen.quer());
    const Massstab k = massstab(j, bogen.quer());
    maler.drawRect(aufkleberRechteck(u, p, s, k));
    for (std::size_t f = 0; f < felder; ++f) maler.drawRect(feldRechteck(u, bogen.typ.felder[f], s, k));
  }
  maler.restore();
}

}  // namespace varnelo::printing
