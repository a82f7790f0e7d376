#include "editor/zeichnung/Aufkleberzeichnung.h"

#include <QFontMetrics>
#include <QGlyphRun>
#include <QRawFont>
#include <QTransform>
#include <QPainter>
#include <algorithm>
#include <array>
#include <vector>

#include "editor/zeichnung/Bildmassstab.h"
#include "editor/model/CKelvoDoc.h"
#include "editor/zeichnung/Geraeteeinheiten.h"
#include "editor/zeichnung/Logobilder.h"
#include "editor/zeichnung/Textsatz.h"
#include "editor/zeichnung/Textschrift.h"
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

// A line ready to draw: its glyphs at the widths the layout placed it by, and where it goes.
struct Zeilenlauf {
  QList<quint32> glyphen;  // empty when the font lacks a character of the line
  QList<QPointF> lagen;
  QTransform lage;         // line coordinates to the painter's (the turn of vertical fields)
  QPointF grundlinie;      // start of the base line in line coordinates
};

void zeichneTextsatz(QPainter& maler, const FeldEintrag& feld, const QString& text,
                     const QRect& innen, double s) {
  const std::shared_ptr<const Textschrift> schrift =
      Textschrift::fuer(feld.Schrift, schriftGeraeteHoehe(feld.Schrift.hoehe, s), maler.device());
  const QFont& font = schrift->font();
  Zeichenbreite breite = [&schrift](QChar c) { return schrift->breite(c); };
  Textbox box{innen.left(), innen.top(), innen.width(), innen.height(), feld.Senkrecht == 1,
              feld.Drehung, feld.Ausrichtung};
  const int zeilenHoehe = schrift->zeilenHoehe();
  Textsatz satz = setzeText(text, box, zeilenHoehe, breite);
  if (satz.zeilen.empty()) return;

  const int oberlaenge = schrift->oberlaenge();
  // An opaque background goes under the whole line first, so that no letter's cell covers
  // the part of its neighbour that reaches into it.
  const bool deckend = maler.backgroundMode() == Qt::OpaqueMode;
  // Each character stands at the sum of the widths before it, the widths the layout placed
  // the line by; drawn as one string, kerning would pull the line short of its alignment.
  // The glyphs of a line go out as one run at those positions: as fast as one string,
  // without its kerning. A character the font lacks is drawn on its own, so that the font
  // fallback finds a face for it.
  const QRawFont& rohschrift = schrift->glyphen();
  std::vector<Zeilenlauf> laeufe(satz.zeilen.size());
  // The clip costs the PDF output more than the text itself, and it changes nothing where
  // every glyph lies inside it; lines drawn by the fallback, lines and backgrounds drawn
  // with the text are not measured and keep it.
  bool clipNoetig = font.underline() || font.strikeOut();
  const QRectF clipInnen = QRectF(satz.clip).adjusted(2, 2, -2, -2);
  for (std::size_t k = 0; k < satz.zeilen.size(); ++k) {
    const Textzeile& zeile = satz.zeilen[k];
    Zeilenlauf& lauf = laeufe[k];
    if (box.senkrecht) {
      lauf.lage.translate(zeile.x, zeile.y);
      lauf.lage.rotate(box.drehung == 0 ? -90 : 90);
      lauf.grundlinie = QPointF(0, oberlaenge);
    } else {
      lauf.grundlinie = QPointF(zeile.x, zeile.y + oberlaenge);
    }
    const QString& z = zeile.text;
    if (rohschrift.isValid()) lauf.glyphen = rohschrift.glyphIndexesForString(z);
    if (lauf.glyphen.size() != z.size() || lauf.glyphen.contains(0)) {
      lauf.glyphen.clear();
      clipNoetig = true;
      continue;
    }
    lauf.lagen.reserve(z.size());
    QRectF tinte;
    int x = 0;
    for (qsizetype i = 0; i < z.size(); ++i) {
      lauf.lagen.append(QPointF(x, 0));
      tinte |= schrift->tinte(lauf.glyphen[i]).translated(x, 0);
      x += breite(z[i]);
    }
    tinte.translate(lauf.grundlinie);
    if (deckend) tinte |= QRectF(lauf.grundlinie.x(), lauf.grundlinie.y() - oberlaenge, zeile.breite, zeilenHoehe);
    if (!tinte.isNull() && !clipInnen.contains(lauf.lage.mapRect(tinte))) clipNoetig = true;
  }

  maler.save();
  if (clipNoetig) setzeClip(maler, satz.clip);
  maler.setFont(font);
  maler.setPen(platform::farbeAlsQColor(feld.Farbe));
  maler.setBackgroundMode(Qt::TransparentMode);
  for (std::size_t k = 0; k < satz.zeilen.size(); ++k) {
    const Textzeile& zeile = satz.zeilen[k];
    const Zeilenlauf& lauf = laeufe[k];
    if (box.senkrecht) {
      maler.save();
      maler.setTransform(lauf.lage, true);
    }
    int x = static_cast<int>(lauf.grundlinie.x());
    const int y = static_cast<int>(lauf.grundlinie.y());
    if (deckend) maler.fillRect(QRect(x, y - oberlaenge, zeile.breite, zeilenHoehe), maler.background());
    if (!lauf.glyphen.isEmpty()) {
      QGlyphRun glyphlauf;
      glyphlauf.setRawFont(rohschrift);
      glyphlauf.setGlyphIndexes(lauf.glyphen);
      glyphlauf.setPositions(lauf.lagen);
      glyphlauf.setUnderline(font.underline());
      glyphlauf.setStrikeOut(font.strikeOut());
      maler.drawGlyphRun(QPointF(x, y), glyphlauf);
    } else {
      const QString& z = zeile.text;
      for (qsizetype i = 0; i < z.size();) {
        const qsizetype laenge = z[i].isHighSurrogate() && i + 1 < z.size() ? 2 : 1;
        maler.drawText(QPoint(x, y), z.mid(i, laenge));
        for (qsizetype j = i; j < i + laenge; ++j) x += breite(z[j]);
        i += laenge;
      }
    }
    if (box.senkrecht) maler.restore();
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
    switch (f.Typ) {
      case FeldTyp::Text:
        if (!text.isEmpty()) zeichneTextsatz(maler, f, text, innen, s);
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
        QString jahr = f.JahrKurz == 1 ? text.mid(2) : text;
        if (!jahr.isEmpty()) zeichneTextsatz(maler, f, jahr, innen, s);
        break;
      }
      case FeldTyp::Registerserie:
        if (bildschirm)
          zeichneMarker(maler, markerRahmen, blau, Qt::FDiagPattern, QString::fromStdString(f.Serie),
                        "Times New Roman", static_cast<long>(s * -13 / 3));
        if (!text.isEmpty()) zeichneTextsatz(maler, f, text, innen, s);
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
