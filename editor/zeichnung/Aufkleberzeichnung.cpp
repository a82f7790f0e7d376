#include "editor/zeichnung/Aufkleberzeichnung.h"

#include <QFontMetrics>
#include <QGlyphRun>
#include <QPainter>
#include <QRawFont>
#include <QTransform>
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "editor/model/CKelvoDoc.h"
#include "editor/zeichnung/Bildmassstab.h"
#include "editor/zeichnung/Codezeichnung.h"
#include "editor/zeichnung/Geraeteeinheiten.h"
#include "editor/zeichnung/Logobilder.h"
#include "editor/zeichnung/Textsatz.h"
#include "editor/zeichnung/Textschrift.h"
#include "platform/programmtexte/Textnummern.h"
#include "platform/programmtexte/Zeichenketten.h"
#include "platform/schrift/SchriftQt.h"

namespace varnelo::editor {

namespace tn = platform::textnummer;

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

// Where a scale correction moves a point of a text (device units): away from the label's
// origin by the factors. Identity at 1, so that unscaled output stays as it was.
struct Streckung {
  double ursprungX = 0, ursprungY = 0, kx = 1, ky = 1;
  bool aktiv() const { return kx != 1 || ky != 1; }
  QPoint abbild(double x, double y) const {
    return QPoint(static_cast<int>(std::lround(ursprungX + (x - ursprungX) * kx)),
                  static_cast<int>(std::lround(ursprungY + (y - ursprungY) * ky)));
  }
};

// A scaled label keeps each text line as it is set in the unscaled box and moves the line by
// one point of it: along the line the point its alignment holds (its start, middle or end),
// across it the edge the block stands on (the bottom of a line, the middle of a turned one).
// So line breaks and font size stay, and the text still meets its scaled box where it met the
// unscaled one.
void strecke(Textsatz& satz, const Textbox& box, int zeilenHoehe, const Streckung& k) {
  const double anteil = box.ausrichtung == 2 ? 1.0 : (box.ausrichtung == 1 ? 0.5 : 0.0);
  auto gerundet = [](double x, double y) {
    return QPoint(static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y)));
  };
  for (Textzeile& z : satz.zeilen) {
    // From (x, y) the line runs right, up (reading upwards) or down; its cell lies below it,
    // right of it or left of it.
    double ax, ay;
    if (!box.senkrecht) {
      ax = z.x + z.breite * anteil;
      ay = z.y + zeilenHoehe;
    } else if (box.drehung == 0) {
      ax = z.x + zeilenHoehe / 2.0;
      ay = z.y - z.breite * anteil;
    } else {
      ax = z.x - zeilenHoehe / 2.0;
      ay = z.y + z.breite * anteil;
    }
    const QPoint verschoben = k.abbild(ax, ay) - gerundet(ax, ay);
    z.x += verschoben.x();
    z.y += verschoben.y();
  }
  // The clip keeps its size (the lines do) and follows the box's middle.
  const QPointF mitte = QRectF(satz.clip).center();
  satz.clip.translate(k.abbild(mitte.x(), mitte.y()) - gerundet(mitte.x(), mitte.y()));
}

// A line ready to draw: its glyphs at the widths the layout placed it by, and where it goes.
struct Zeilenlauf {
  QList<quint32> glyphen;  // empty when the font lacks a character of the line
  QList<QPointF> lagen;
  QTransform lage;     // line coordinates to the painter's (the turn of vertical fields)
  QPointF grundlinie;  // start of the base line in line coordinates
};

// The text is set in layout units in the field's inner box (groesse, mm) and drawn scaled to s
// with its top-left corner at `innen` (device units). Its lines break at the run length of the
// record's whole millimetres, the same on the screen and on paper: every device breaks alike.
void zeichneTextsatz(QPainter& maler, const FeldEintrag& feld, const QString& text, QPoint innen, QSizeF groesse,
                     double s, const Streckung& geraeteStreckung) {
  const std::shared_ptr<const Textschrift> schrift =
      Textschrift::fuer(feld.Schrift, schriftGeraeteHoehe(feld.Schrift.hoehe, satzJeMillimeter), nullptr);
  const QFont& font = schrift->font();
  Zeichenbreite breite = [&schrift](QChar c) { return schrift->breite(c); };
  const bool senkrecht = feld.Senkrecht == 1;
  Textbox box{0,
              0,
              geraet(satzJeMillimeter, groesse.width()),
              geraet(satzJeMillimeter, groesse.height()),
              senkrecht,
              feld.Drehung,
              feld.Ausrichtung,
              geraet(satzJeMillimeter, (senkrecht ? feld.H : feld.W) - 2)};
  const int zeilenHoehe = schrift->zeilenHoehe();
  Textsatz satz = setzeText(text, box, zeilenHoehe, breite);
  if (satz.zeilen.empty()) return;
  const double faktor = s / satzJeMillimeter;
  if (geraeteStreckung.aktiv()) {
    // The same correction about the same origin, in the layout units of this box.
    const Streckung streckung{(geraeteStreckung.ursprungX - innen.x()) / faktor,
                              (geraeteStreckung.ursprungY - innen.y()) / faktor, geraeteStreckung.kx,
                              geraeteStreckung.ky};
    strecke(satz, box, zeilenHoehe, streckung);
  }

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
  maler.translate(innen);
  maler.scale(faktor, faktor);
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

QRect bildRechteck(double s, double fx, double fy, double fw, double fh, int breite, int hoehe, int ausrichtung) {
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
  if (ausrichtung == 1) links += (bw - gb) / 2;
  else if (ausrichtung == 2) links += bw - gb;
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

void zeichneAufkleber(QPainter& maler, const AufkleberEintrag& a, int index, double ox, double oy, double s,
                      int gewaehlterAufkleber, int gewaehltesFeld) {
  zeichneAufkleber(maler, a, masseAusEintrag(a), ox, oy, s, Zeichenziel::Bildschirm, index, gewaehlterAufkleber,
                   gewaehltesFeld);
}

void zeichneAufkleber(QPainter& maler, const AufkleberEintrag& a, const Aufklebermasse& m, double ox, double oy,
                      double s, Zeichenziel ziel, int index, int gewaehlterAufkleber, int gewaehltesFeld,
                      Codevorrat* codes) {
  maler.save();
  const bool bildschirm = ziel == Zeichenziel::Bildschirm;
  const QBrush fuellung = maler.brush();
  const bool gewaehlt = index == gewaehlterAufkleber;
  const double kx = m.massstabX, ky = m.massstabY;
  // A box of the label as the scale correction places it (exact at 1).
  auto gestreckt = [kx, ky](const QRectF& b) {
    return QRectF(b.x() * kx, b.y() * ky, b.width() * kx, b.height() * ky);
  };
  const Streckung streckung{s * ox, s * oy, kx, ky};

  if (bildschirm) {
    QRect rand = eckenRechteck(s, ox, oy, ox + m.w * kx, oy + m.h * ky);
    maler.setPen(gewaehlt ? QPen(rot, 1, Qt::SolidLine) : QPen(Qt::black, 1, Qt::DashLine));
    maler.setBrush(fuellung);
    int ew = geraet(s, m.eckeW), eh = geraet(s, m.eckeH);
    if (ew > 0 && eh > 0) maler.drawRoundedRect(umriss(rand), ew / 2.0, eh / 2.0);
    else maler.drawRect(umriss(rand));
  }

  for (int k = 0; k < a.genutzteLogos(); ++k) {
    const QRectF box = gestreckt(m.logos[k]);
    zeichneLogo(maler, eckenRechteck(s, ox + box.x(), oy + box.y(), ox + box.right(), oy + box.bottom()),
                a.Logos[k].Name);
  }

  for (int j = 0; j < a.genutzteFelder(); ++j) {
    const FeldEintrag& f = a.Felder[j];
    const QRectF box = gestreckt(m.felder[j]);
    const double fx = ox + box.x(), fy = oy + box.y(), fw = box.width(), fh = box.height();
    if (bildschirm) {
      maler.setPen(QPen(gewaehlt && j == gewaehltesFeld ? gruen : QColor(Qt::black), 1));
      maler.setBrush(fuellung);
      maler.drawRect(umriss(eckenRechteck(s, fx, fy, fx + fw, fy + fh)));
    }

    const QRect innen(geraet(s, fx + 1), geraet(s, fy + 1), geraet(s, fw - 2), geraet(s, fh - 2));
    // Texts are set in the unscaled box; the scale correction then moves their lines.
    const QRectF u = m.felder[j];
    const QPoint textInnen(geraet(s, ox + u.x() + 1), geraet(s, oy + u.y() + 1));
    const QSizeF textGroesse(u.width() - 2, u.height() - 2);
    // The markers of year and series fields fill the frame one millimetre inside the box.
    const QRect markerRahmen = eckenRechteck(s, fx + 1, fy + 1, fx + fw - 1, fy + fh - 1);
    const QString text = QString::fromStdString(f.Text);
    // A code takes the place of the letters; a code that cannot show its text is marked on
    // screen and leaves the field blank on paper.
    const bool alsCode = !f.Code.empty() && f.Typ != FeldTyp::Bild;
    auto inhalt = [&](const QString& zeilen) {
      if (!alsCode) {
        if (!zeilen.isEmpty()) zeichneTextsatz(maler, f, zeilen, textInnen, textGroesse, s, streckung);
        return;
      }
      if (!zeichneFeldcode(maler, f, innen, bildschirm, codes) && bildschirm) zeichneCodefehler(maler, markerRahmen, s);
    };
    switch (f.Typ) {
      case FeldTyp::Text:
        inhalt(text);
        break;
      case FeldTyp::Bild:
        if (!f.BildDaten.isNull()) {
          const QRect bildflaeche = bildRechteck(s, fx, fy, fw, fh, f.BildBreite, f.BildHoehe, f.Ausrichtung);
          if (bildflaeche.isEmpty()) break;
          if (bildschirm) maler.drawImage(bildflaeche, f.BildDaten);
          else zeichneBildAufPapier(maler, bildflaeche, f.BildDaten);
        }
        break;
      case FeldTyp::Jahreszahl: {
        if (bildschirm)
          zeichneMarker(maler, markerRahmen, rot, Qt::BDiagPattern, platform::zeichenkette(tn::JahreszahlFeld), "Arial",
                        static_cast<long>(s * -14 / 3));
        inhalt(f.JahrKurz == 1 ? text.mid(2) : text);
        break;
      }
      case FeldTyp::Registerserie:
        if (bildschirm)
          zeichneMarker(maler, markerRahmen, blau, Qt::FDiagPattern, QString::fromStdString(f.Serie), "Times New Roman",
                        static_cast<long>(s * -13 / 3));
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
