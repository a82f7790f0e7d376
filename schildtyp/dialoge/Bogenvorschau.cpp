/*
 * Draws a label type on the screen by turning each of its labels into a document label with sample
 * texts and handing it to the common label drawing. zeige() keeps a copy of the type and fits the
 * widget to it; paintEvent() makes the samples anew from that copy at each paint.
 */
#include "schildtyp/dialoge/Bogenvorschau.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "editor/model/Anwendungszustand.h"
#include "editor/zeichnung/Aufkleberzeichnung.h"

namespace varnelo::schildtyp {
namespace {

// The document label gets whole millimetres here, halves rounded away from zero: 23.5 becomes 24.
// paintEvent() therefore passes the exact measures separately.
int ganz(platform::Millimeter m) { return static_cast<int>(std::lround(m.wert())); }

// A label of the type with sample texts, as the drawing takes a label of a document.
editor::AufkleberEintrag musterschild(const Schildtyp& typ, std::size_t i) {
  editor::AufkleberEintrag a;
  const auto& lage = typ.aufkleber[i];
  a.Nummer = static_cast<int>(i);
  a.X = ganz(lage.x);
  a.Y = ganz(lage.y);
  a.W = ganz(lage.w);
  a.H = ganz(lage.h);
  a.EckeW = a.EckeH = ganz(typ.ecke);
  // The counts are capped at what the drawing takes; paintEvent() loops over these same counts, so
  // further fields and logos do not show.
  a.FeldAnzahl = std::min(static_cast<int>(typ.felder.size()), editor::maxFelder);
  a.LogoAnzahl = std::min(static_cast<int>(typ.logos.size()), editor::maxLogos);
  const editor::Textvorgaben& vorgaben = editor::anwendung().vorgaben;
  for (int j = 0; j < a.FeldAnzahl; ++j) {
    editor::FeldEintrag& f = a.Felder[j];
    f.Nummer = j;
    f.Senkrecht = typ.felder[static_cast<std::size_t>(j)].eigenschaften == 1 ? 1 : 0;
    f.Schrift = vorgaben.schrift;
    f.Farbe = vorgaben.farbe;
    f.Ausrichtung = vorgaben.ausrichtung;
    // The first field numbers the label and the others number themselves: the second label reads
    // "Muster 2", "Feld 2", "Feld 3".
    f.Text = j == 0 ? "Muster " + std::to_string(i + 1) : "Feld " + std::to_string(j + 1);
  }
  for (int k = 0; k < a.LogoAnzahl; ++k) {
    a.Logos[k].Nummer = k;
    a.Logos[k].Sichtbar = 1;
    a.Logos[k].Name = typ.logos[static_cast<std::size_t>(k)].name;
  }
  return a;
}

}  // namespace

Bogenvorschau::Bogenvorschau(QWidget* eltern) : QWidget(eltern) {
  setAccessibleName(QStringLiteral("Vorschau des Bogens in wahrer Größe"));
  setFocusPolicy(Qt::NoFocus);
}

// At 96 dots per inch this is about 3.78 units per millimetre.
double Bogenvorschau::massstab() const { return logicalDpiX() / 25.4; }

void Bogenvorschau::zeige(const Schildtyp& typ) {
  typ_ = typ;
  const double s = massstab();
  // Rounded up, with two units more for the frame line, which starts half a unit inside. An A4
  // width at 96 dpi is 793.7, so 794 + 2 = 796. The fixed size also lets a surrounding scroll area
  // scroll instead of squeezing the sheet.
  setFixedSize(static_cast<int>(std::ceil(typ.breite.wert() * s)) + 2,
               static_cast<int>(std::ceil(typ.hoehe.wert() * s)) + 2);
  update();
}

void Bogenvorschau::paintEvent(QPaintEvent*) {
  QPainter maler(this);
  maler.setRenderHint(QPainter::Antialiasing);
  const double s = massstab();
  maler.fillRect(rect(), palette().window());
  maler.setPen(QPen(Qt::darkGray, 1));
  maler.setBrush(Qt::white);
  maler.drawRect(QRectF(0.5, 0.5, typ_.breite.wert() * s, typ_.hoehe.wert() * s));
  maler.setBackground(Qt::white);
  for (std::size_t i = 0; i < typ_.aufkleber.size(); ++i) {
    const editor::AufkleberEintrag a = musterschild(typ_, i);
    // The drawing takes the type's own measures with their decimals, as paper does.
    editor::Aufklebermasse m;
    const auto& lage = typ_.aufkleber[i];
    m.w = lage.w.wert();
    m.h = lage.h.wert();
    m.eckeW = m.eckeH = typ_.ecke.wert();
    for (int j = 0; j < a.FeldAnzahl; ++j) {
      const auto& f = typ_.felder[static_cast<std::size_t>(j)];
      m.felder[static_cast<std::size_t>(j)] = QRectF(f.x.wert(), f.y.wert(), f.w.wert(), f.h.wert());
    }
    for (int k = 0; k < a.LogoAnzahl; ++k) {
      const auto& l = typ_.logos[static_cast<std::size_t>(k)];
      m.logos[static_cast<std::size_t>(k)] = QRectF(l.x.wert(), l.y.wert(), l.w.wert(), l.h.wert());
    }
    maler.setBrush(Qt::white);
    editor::zeichneAufkleber(maler, a, m, lage.x.wert(), lage.y.wert(), s, editor::Zeichenziel::Bildschirm,
                             static_cast<int>(i));
  }
}

}  // namespace varnelo::schildtyp
