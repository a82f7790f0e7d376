/*
 * Converts between the program's font description and QFont, and between packed colour numbers and
 * QColor. The two font directions are not exact inverses: zuQFont keeps weights in steps of ten,
 * while ausQFont knows only 400 and 700.
 */
#include "SchriftQt.h"

#include <QFontMetricsF>
#include <cmath>

namespace varnelo::platform {

QFont zuQFont(const Schriftbeschreibung& schrift, long geraeteHoehe) {
  QFont font(QString::fromStdString(schrift.name));
  font.setStyleStrategy(QFont::PreferDefault);
  // Weight 0 means "don't care": the normal weight, not the thinnest.
  const long gewicht = schrift.gewicht <= 0 ? 400 : std::clamp<long>(schrift.gewicht / 10 * 10, 100, 900);
  font.setWeight(static_cast<QFont::Weight>(gewicht));
  font.setItalic(schrift.kursiv != 0);
  font.setUnderline(schrift.unterstrichen != 0);
  font.setStrikeOut(schrift.durchgestrichen != 0);
  if (geraeteHoehe == 0) {
    // Height 0 asks for the font mapper's default size.
    font.setPixelSize(12);
    return font;
  }
  long betrag = std::labs(geraeteHoehe);
  if (geraeteHoehe < 0) {
    // Character height: the em size without internal leading.
    font.setPixelSize(std::max<long>(1, betrag));
  } else {
    // Cell height: ascent + descent equals the requested height.
    font.setPixelSize(100);
    // Measured at 100 pixels and scaled in proportion: if the cell measures 120 there, a requested
    // height of 60 gives 50 pixels. The lower bound of 1 matters because Qt rejects a pixel size
    // of 0.
    QFontMetricsF massstab(font);
    double zelle = massstab.ascent() + massstab.descent();
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(betrag * 100.0 / zelle))));
  }
  return font;
}

void ausQFont(const QFont& font, Schriftbeschreibung& schrift) {
  schrift.name = font.family().left(31).toStdString();
  schrift.gewicht = font.bold() ? 700 : 400;
  schrift.kursiv = font.italic() ? 1 : 0;
  schrift.unterstrichen = font.underline() ? 1 : 0;
  schrift.durchgestrichen = font.strikeOut() ? 1 : 0;
  // A font sized in pixels reports a point size of -1; the description then keeps its previous
  // height.
  if (font.pointSizeF() > 0) schrift.hoehe = hoeheAusPunkten(font.pointSizeF());
}

// The lowest byte is red: 0x0000FF gives pure red, 0xFF0000 pure blue.
QColor farbeAlsQColor(long farbe) {
  return QColor(static_cast<int>(farbe & 0xFF), static_cast<int>((farbe >> 8) & 0xFF),
                static_cast<int>((farbe >> 16) & 0xFF));
}

long farbeAusQColor(const QColor& farbe) {
  return static_cast<long>(farbe.red()) | (static_cast<long>(farbe.green()) << 8) |
         (static_cast<long>(farbe.blue()) << 16);
}

}  // namespace varnelo::platform
