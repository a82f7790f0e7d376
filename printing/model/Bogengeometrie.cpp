#include "printing/model/Bogengeometrie.h"

#include <algorithm>

#include "storage/Formatdaten.h"

namespace varnelo::printing {

Druckbogen leseDruckbogen(const std::string& formatDatei) {
  Druckbogen d;
  d.formatDatei = formatDatei;
  const std::shared_ptr<const storage::Formatdaten> f = storage::formatdaten(formatDatei);
  d.bogen = f->bogen;
  const int anzahl = std::clamp(d.bogen.aufkleberAnzahl, 0, editor::maxAufkleber);
  int felder = 0, logos = 0;
  for (int k = 0; k < anzahl; ++k) {
    storage::Aufkleberposition p;
    f->position(k, p);
    p.feldAnzahl = std::clamp(p.feldAnzahl, 0, editor::maxFelder);
    p.logoAnzahl = std::clamp(p.logoAnzahl, 0, editor::maxLogos);
    felder = std::max(felder, p.feldAnzahl);
    logos = std::max(logos, p.logoAnzahl);
    d.positionen.push_back(p);
  }
  d.felder.resize(felder);
  for (int j = 0; j < felder; ++j) f->feld(j, d.felder[j]);
  d.logos.resize(logos);
  for (int k = 0; k < logos; ++k) f->logo(k, d.logos[k]);
  return d;
}

namespace {

// A box of the format database as the label drawing takes it, in millimetres.
template <class Box>
QRectF inMillimetern(const Box& b) {
  return QRectF(b.x.wert(), b.y.wert(), b.w.wert(), b.h.wert());
}

}  // namespace

editor::Aufklebermasse Druckbogen::masse(int k, Massstab massstab) const {
  editor::Aufklebermasse m;
  m.massstabX = massstab.x;
  m.massstabY = massstab.y;
  const storage::Aufkleberposition& p = positionen.at(k);
  m.w = p.w.wert();
  m.h = p.h.wert();
  m.eckeW = m.eckeH = p.ecke.wert();
  for (int j = 0; j < p.feldAnzahl && j < static_cast<int>(felder.size()); ++j) m.felder[j] = inMillimetern(felder[j]);
  for (int l = 0; l < p.logoAnzahl && l < static_cast<int>(logos.size()); ++l) m.logos[l] = inMillimetern(logos[l]);
  return m;
}

double millimeterFaktor(int dpiX) { return dpiX * (1.0 / 96) * 3.78125; }

Massstab massstab(const Justierung& j, bool quer) {
  return quer ? Massstab{j.massstabY, j.massstabX} : Massstab{j.massstabX, j.massstabY};
}

QPointF aufkleberUrsprung(const storage::Aufkleberposition& p, const Justierung& j, bool quer) {
  const Massstab k = massstab(j, quer);
  const platform::Millimeter links = p.x * k.x - (quer ? j.hoehenabstand : j.seitenabstand);
  const platform::Millimeter oben = p.y * k.y - (quer ? j.seitenabstand : j.hoehenabstand);
  return {links.wert(), oben.wert()};
}

QPointF ganzerUrsprung(const storage::Aufkleberposition& p, const Justierung& j, bool quer) {
  Justierung ohneMassstab = j;
  ohneMassstab.massstabX = ohneMassstab.massstabY = 1;
  const QPointF unskaliert = aufkleberUrsprung(p, ohneMassstab, quer);
  const QPointF ganz(platform::Millimeter(unskaliert.x()).ganzeMillimeter(),
                     platform::Millimeter(unskaliert.y()).ganzeMillimeter());
  return ganz + (aufkleberUrsprung(p, j, quer) - unskaliert);
}

QRect aufkleberRechteck(QPointF u, const storage::Aufkleberposition& p, double s, Massstab k) {
  const platform::Millimeter links(u.x()), oben(u.y());
  const int l = links.inGeraeten(s), t = oben.inGeraeten(s);
  const int r = (links + p.w * k.x).inGeraeten(s), b = (oben + p.h * k.y).inGeraeten(s);
  return QRect(QPoint(l, t), QPoint(r - 1, b - 1));  // right and bottom just outside, as drawn
}

QRect feldRechteck(QPointF u, const storage::Feldbox& f, double s, Massstab k) {
  return QRect((f.x * k.x + platform::Millimeter(u.x())).inGeraeten(s),
               (f.y * k.y + platform::Millimeter(u.y())).inGeraeten(s), (f.w * k.x).inGeraeten(s),
               (f.h * k.y).inGeraeten(s));
}

}  // namespace varnelo::printing
