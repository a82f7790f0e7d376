#include "editor/zeichnung/Aufkleberzeichnung.h"

#include <QFontMetrics>
#include <QGlyphRun>
#include <QRawFont>
#include <QPainter>
#include <algorithm>
#include <array>

#include "editor/zeichnung/Bildmassstab.h"
#include "editor/zeichnung/Codezeichnung.h"
#include "editor/model/CKelvoDoc.h"
#include "editor/zeichnung/Geraeteeinheiten.h"
#include "editor/zeichnung/Logobilder.h"
#include "editor/zeichnung/Textsatz.h"
#include "platform/schrift/SchriftQt.h"
#include "platform/programmtexte/Zeichenketten.h"

namespace varnelo::editor {
namespace {

const QColor rot(255, 0, 0);
const QColor gruen(0, 255, 0);
const QColor blau(0, 0, 255);

// Device rectangle between two corner points in mm; right and bottom lie just outside, as
// with the rectangles of the label's own geometry.
QRect eckenRechteck(double s, double x1, double y1, double x2, double y2) {
  int l = geraet(s, x1), t = geraet(s, y1);
  return QRect(l, t, geraet(s, x2) - l, geraet(s, y2) - t);
}

// A stroked outline whose pixels stay inside the rectangle (a 1-unit pen covers one unit
// more than the size it is given).
QRect umriss(const QRect& r) { return r.adjusted(0, 0, -1, -1); }

void setzeClip(QPainter& maler, const QRect& r) {
  maler.setClipRect(r, maler.hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
}

void zeichneTextsatz(QPainter& maler, const FeldEintrag& feld, const QString& text,
                     const QRect& innen, double s) {
  QFont font = zuQFont(feld.Schrift, schriftGeraeteHoehe(feld.Schrift.hoehe, s));
  QFontMetrics metrik(font, maler.device());
  std::array<int, 256> breiten;
  breiten.fill(-1);
  Zeichenbreite breite = [&](QChar c) {
    if (c.unicode() < 256) {
      int& b = breiten[c.unicode()];
      if (b < 0) b = metrik.horizontalAdvance(c);
      return b;
    }
    return metrik.horizontalAdvance(c);
  };
  Textbox box{innen.left(), innen.top(), innen.width(), innen.height(), feld.Senkrecht == 1,
              feld.Drehung, feld.Ausrichtung};
  const int zeilenHoehe = metrik.ascent() + metrik.descent();
  Textsatz satz = setzeText(text, box, zeilenHoehe, breite);
  if (satz.zeilen.empty()) return;

  maler.save();
  setzeClip(maler, satz.clip);
  maler.setFont(font);
  maler.setPen(platform::farbeAlsQColor(feld.Farbe));
  const int oberlaenge = metrik.ascent();
  // Each character stands at the sum of the widths before it, the widths the layout placed
  // the line by; drawn as one string, kerning would pull the line short of its alignment.
  // An opaque background goes under the whole line first, so that no letter's cell covers
  // the part of its neighbour that reaches into it.
  const bool deckend = maler.backgroundMode() == Qt::OpaqueMode;
  maler.setBackgroundMode(Qt::TransparentMode);
  // The glyphs of a line go out as one run at the positions of those widths: as fast as one
  // string, without its kerning. A character the font lacks is drawn on its own, so that the
  // font fallback finds a face for it.
  const QRawFont rohschrift = QRawFont::fromFont(font);
  auto zeichneZeile = [&](int x, int y, const Textzeile& z) {
    const QString& zeile = z.text;
    if (deckend) maler.fillRect(QRect(x, y - oberlaenge, z.breite, zeilenHoehe), maler.background());
    const QList<quint32> glyphen = rohschrift.isValid() ? rohschrift.glyphIndexesForString(zeile) : QList<quint32>();
    if (glyphen.size() == zeile.size() && !glyphen.contains(0)) {
      QList<QPointF> lagen;
      lagen.reserve(zeile.size());
      int lauf = 0;
      for (QChar c : zeile) {
        lagen.append(QPointF(lauf, 0));
        lauf += breite(c);
      }
      QGlyphRun glyphlauf;
      glyphlauf.setRawFont(rohschrift);
      glyphlauf.setGlyphIndexes(glyphen);
      glyphlauf.setPositions(lagen);
      glyphlauf.setUnderline(font.underline());
      glyphlauf.setStrikeOut(font.strikeOut());
      maler.drawGlyphRun(QPointF(x, y), glyphlauf);
      return;
    }
    for (qsizetype i = 0; i < zeile.size();) {
      const qsizetype laenge = zeile[i].isHighSurrogate() && i + 1 < zeile.size() ? 2 : 1;
      maler.drawText(QPoint(x, y), zeile.mid(i, laenge));
      for (qsizetype k = i; k < i + laenge; ++k) x += breite(zeile[k]);
      i += laenge;
    }
  };
  for (const Textzeile& zeile : satz.zeilen) {
    if (!box.senkrecht) {
      zeichneZeile(zeile.x, zeile.y + oberlaenge, zeile);
      continue;
    }
    maler.save();
    maler.translate(zeile.x, zeile.y);
    maler.rotate(box.drehung == 0 ? -90 : 90);
    zeichneZeile(0, oberlaenge, zeile);
    maler.restore();
  }
  maler.restore();
}

// The hatched marker of a year or register-series field with its caption.
void zeichneMarker(QPainter& maler, const QRect& r, const QColor& farbe, Qt::BrushStyle schraffur,
                   const QString& beschriftung, const char* schriftName, long schriftHoehe) {
  maler.save();
  maler.setPen(QPen(farbe, 1));
  maler.setBrush(QBrush(farbe, schraffur));
  maler.drawRect(umriss(r));
  setzeClip(maler, r);
  platform::Schriftbeschreibung beschreibung;
  beschreibung.name = schriftName;
  QFont font = zuQFont(beschreibung, schriftHoehe);
  maler.setFont(font);
  maler.setPen(Qt::black);
  QFontMetrics metrik(font, maler.device());
  maler.drawText(QPoint(r.left() + 1, r.top() + 1 + metrik.ascent()), beschriftung);
  maler.restore();
}

}  // namespace

QRect bildRechteck(double s, double fx, double fy, double fw, double fh, int breite, int hoehe,
                   int ausrichtung) {
  const QRect rahmen = eckenRechteck(s, fx + 1, fy + 1, fx + fw - 1, fy + fh - 1);
  int links = rahmen.left(), oben = rahmen.top();
  const int bw = rahmen.width(), bh = rahmen.height();
  if (bw <= 0 || bh <= 0 || breite <= 0 || hoehe <= 0) return {};
  // f = 1 / max(breite / bw, hoehe / bh), worked out in whole numbers: in floating point the
  // side that should fill the box can come out one unit short.
  const long long b = breite, h = hoehe;
  int gb, gh;
  if (b * bh >= h * bw) {
    gb = bw;
    gh = static_cast<int>(h * bw / b);
  } else {
    gh = bh;
    gb = static_cast<int>(b * bh / h);
  }
  oben += (bh - gh) / 2;
  if (ausrichtung == 1)
    links += (bw - gb) / 2;
  else if (ausrichtung == 2)
    links += bw - gb;
  return QRect(links, oben, gb, gh);
}

Aufklebermasse masseAusEintrag(const AufkleberEintrag& a) {
  Aufklebermasse m;
  m.w = a.W;
  m.h = a.H;
  m.eckeW = a.EckeW;
  m.eckeH = a.EckeH;
  for (int j = 0; j < a.genutzteFelder(); ++j) {
    const FeldEintrag& f = a.Felder[j];
    m.felder[j] = QRectF(f.X, f.Y, f.W, f.H);
  }
  for (int k = 0; k < a.genutzteLogos(); ++k) {
    const LogoEintrag& l = a.Logos[k];
    m.logos[k] = QRectF(l.X, l.Y, l.W, l.H);
  }
  return m;
}

void zeichneAufkleber(QPainter& maler, const AufkleberEintrag& a, int index, double ox, double oy,
                      double s, int gewaehlterAufkleber, int gewaehltesFeld) {
  zeichneAufkleber(maler, a, masseAusEintrag(a), ox, oy, s, Zeichenziel::Bildschirm, index,
                   gewaehlterAufkleber, gewaehltesFeld);
}

void zeichneAufkleber(QPainter& maler, const AufkleberEintrag& a, const Aufklebermasse& m, double ox,
                      double oy, double s, Zeichenziel ziel, int index, int gewaehlterAufkleber,
                      int gewaehltesFeld) {
  maler.save();
  const bool bildschirm = ziel == Zeichenziel::Bildschirm;
  const QBrush fuellung = maler.brush();
  const bool gewaehlt = index == gewaehlterAufkleber;

  if (bildschirm) {
    QRect rand = eckenRechteck(s, ox, oy, ox + m.w, oy + m.h);
    maler.setPen(gewaehlt ? QPen(rot, 1, Qt::SolidLine) : QPen(Qt::black, 1, Qt::DashLine));
    maler.setBrush(fuellung);
    int ew = geraet(s, m.eckeW), eh = geraet(s, m.eckeH);
    if (ew > 0 && eh > 0)
      maler.drawRoundedRect(umriss(rand), ew / 2.0, eh / 2.0);
    else
      maler.drawRect(umriss(rand));
  }

  for (int k = 0; k < a.genutzteLogos(); ++k) {
    const QRectF& box = m.logos[k];
    zeichneLogo(maler, eckenRechteck(s, ox + box.x(), oy + box.y(), ox + box.right(), oy + box.bottom()),
                a.Logos[k].Name);
  }

  for (int j = 0; j < a.genutzteFelder(); ++j) {
    const FeldEintrag& f = a.Felder[j];
    const QRectF& box = m.felder[j];
    const double fx = ox + box.x(), fy = oy + box.y(), fw = box.width(), fh = box.height();
    if (bildschirm) {
      maler.setPen(QPen(gewaehlt && j == gewaehltesFeld ? gruen : QColor(Qt::black), 1));
      maler.setBrush(fuellung);
      maler.drawRect(umriss(eckenRechteck(s, fx, fy, fx + fw, fy + fh)));
    }

    const QRect innen(geraet(s, fx + 1), geraet(s, fy + 1), geraet(s, fw - 2), geraet(s, fh - 2));
    // The markers of year and series fields fill the frame one millimetre inside the box.
    const QRect markerRahmen = eckenRechteck(s, fx + 1, fy + 1, fx + fw - 1, fy + fh - 1);
    const QString text = QString::fromStdString(f.Text);
    // A code takes the place of the letters; a code that cannot show its text is marked on
    // screen and leaves the field blank on paper.
    const bool alsCode = !f.Code.empty() && f.Typ != FeldTyp::Bild;
    auto inhalt = [&](const QString& zeilen) {
      if (!alsCode) {
        if (!zeilen.isEmpty()) zeichneTextsatz(maler, f, zeilen, innen, s);
        return;
      }
      if (!zeichneFeldcode(maler, f, innen, bildschirm) && bildschirm) zeichneCodefehler(maler, markerRahmen, s);
    };
    switch (f.Typ) {
      case FeldTyp::Text:
        inhalt(text);
        break;
      case FeldTyp::Bild:
        if (!f.BildDaten.isNull()) {
          const QRect bildflaeche =
              bildRechteck(s, fx, fy, fw, fh, f.BildBreite, f.BildHoehe, f.Ausrichtung);
          if (bildflaeche.isEmpty()) break;
          if (bildschirm)
            maler.drawImage(bildflaeche, f.BildDaten);
          else
            zeichneBildAufPapier(maler, bildflaeche, f.BildDaten);
        }
        break;
      case FeldTyp::Jahreszahl: {
        if (bildschirm)
          zeichneMarker(maler, markerRahmen, rot, Qt::BDiagPattern, platform::zeichenkette(130), "Arial",
                        static_cast<long>(s * -14 / 3));
        inhalt(f.JahrKurz == 1 ? text.mid(2) : text);
        break;
      }
      case FeldTyp::Registerserie:
        if (bildschirm)
          zeichneMarker(maler, markerRahmen, blau, Qt::FDiagPattern, QString::fromStdString(f.Serie),
                        "Times New Roman", static_cast<long>(s * -13 / 3));
        inhalt(text);
        break;
    }
  }
  maler.restore();
}

void zeichneBogen(QPainter& maler, const CKelvoDoc& dokument, double s, int hScroll, int vScroll,
                  int gewaehlterAufkleber, int gewaehltesFeld) {
  const int anzahl = std::min(dokument.bogen().aufkleberAnzahl, maxAufkleber);
  for (int i = 0; i < anzahl; ++i) {
    const AufkleberEintrag& a = dokument.Aufkleber[i];
    zeichneAufkleber(maler, a, i, a.X - hScroll, a.Y - vScroll, s, gewaehlterAufkleber, gewaehltesFeld);
  }
}

}  // namespace varnelo::editor
