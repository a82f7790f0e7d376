/*
 * Turns the millimetres of a label type into positions and rectangles for drawing. Origins are
 * computed first, in millimetres from the printable area's corner, with scale and offsets already
 * applied; the rectangle functions then add sizes and field places and convert to device units.
 * Because of this order a scale must reach an origin once only, in aufkleberUrsprung.
 */
#include "printing/model/Bogengeometrie.h"

#include <algorithm>

#include "schildtyp/model/Gelesenerschildtyp.h"

namespace varnelo::printing {

Druckbogen leseDruckbogen(const std::string& formatDatei) {
  return {formatDatei, *schildtyp::gelesenerSchildtyp(formatDatei)};
}

int Druckbogen::aufkleberJeBogen() const {
  return static_cast<int>(std::min<std::size_t>(typ.aufkleber.size(), editor::maxAufkleber));
}

namespace {

// A box of the format database as the label drawing takes it, in millimetres.
template <class Box>
QRectF inMillimetern(const Box& b) {
  return QRectF(b.x.wert(), b.y.wert(), b.w.wert(), b.h.wert());
}

}  // namespace

// The sizes stay unscaled, as the scale travels beside them in massstabX and massstabY. A k
// outside the sheet's labels throws from at(); surplus fields and logos of the type are left out.
editor::Aufklebermasse Druckbogen::masse(int k, Massstab massstab) const {
  editor::Aufklebermasse m;
  m.massstabX = massstab.x;
  m.massstabY = massstab.y;
  const schildtyp::Aufkleberlage& p = typ.aufkleber.at(static_cast<std::size_t>(k));
  m.w = p.w.wert();
  m.h = p.h.wert();
  m.eckeW = m.eckeH = typ.ecke.wert();
  const int felder = std::min(static_cast<int>(typ.felder.size()), editor::maxFelder);
  const int logos = std::min(static_cast<int>(typ.logos.size()), editor::maxLogos);
  for (int j = 0; j < felder; ++j) m.felder[j] = inMillimetern(typ.felder[static_cast<std::size_t>(j)]);
  for (int l = 0; l < logos; ++l) m.logos[l] = inMillimetern(typ.logos[static_cast<std::size_t>(l)]);
  return m;
}

// The factor 1.0 / 96 keeps the division out of integers, where 600 / 96 would give 6 instead of
// 6.25.
double millimeterFaktor(int dpiX) { return dpiX * (1.0 / 96) * 3.78125; }

Massstab massstab(const Justierung& j, bool quer) {
  return quer ? Massstab{j.massstabY, j.massstabX} : Massstab{j.massstabX, j.massstabY};
}

// Upright, x = 100 mm at scale 0.995 with a side offset of 4 mm gives 99.5 - 4 = 95.5 mm.
QPointF aufkleberUrsprung(const schildtyp::Aufkleberlage& p, const Justierung& j, bool quer) {
  const Massstab k = massstab(j, quer);
  const platform::Millimeter links = p.x * k.x - (quer ? j.hoehenabstand : j.seitenabstand);
  const platform::Millimeter oben = p.y * k.y - (quer ? j.seitenabstand : j.hoehenabstand);
  return {links.wert(), oben.wert()};
}

// With x = 100, scale 0.995 and a side offset of 4.5, the unscaled 95.5 is cut to 95; the scale
// moves the label by -0.5, so the result is 94.5.
QPointF ganzerUrsprung(const schildtyp::Aufkleberlage& p, const Justierung& j, bool quer) {
  Justierung ohneMassstab = j;
  ohneMassstab.massstabX = ohneMassstab.massstabY = 1;
  const QPointF unskaliert = aufkleberUrsprung(p, ohneMassstab, quer);
  const QPointF ganz(platform::Millimeter(unskaliert.x()).ganzeMillimeter(),
                     platform::Millimeter(unskaliert.y()).ganzeMillimeter());
  return ganz + (aufkleberUrsprung(p, j, quer) - unskaliert);
}

// Right and bottom are converted from the summed millimetres, not from a rounded width, so
// rounding does not add up. QRect counts its corner points as inside, hence the - 1: l = 100 and r
// = 300 give a width of 200.
QRect aufkleberRechteck(QPointF u, const schildtyp::Aufkleberlage& p, double s, Massstab k) {
  const platform::Millimeter links(u.x()), oben(u.y());
  const int l = links.inGeraeten(s), t = oben.inGeraeten(s);
  const int r = (links + p.w * k.x).inGeraeten(s), b = (oben + p.h * k.y).inGeraeten(s);
  return QRect(QPoint(l, t), QPoint(r - 1, b - 1));  // right and bottom just outside, as drawn
}

// The origin already carries the scale, so k applies to the field's own place and size alone.
QRect feldRechteck(QPointF u, const schildtyp::Feld& f, double s, Massstab k) {
  return QRect((f.x * k.x + platform::Millimeter(u.x())).inGeraeten(s),
               (f.y * k.y + platform::Millimeter(u.y())).inGeraeten(s), (f.w * k.x).inGeraeten(s),
               (f.h * k.y).inGeraeten(s));
}

}  // namespace varnelo::printing
