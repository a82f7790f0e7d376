#include "schildtyp/bibliothek/Bibliothekstyp.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/programmtexte/Textnummern.h"
#include "platform/programmtexte/Zeichenketten.h"

namespace varnelo::schildtyp {

namespace tn = platform::textnummer;
namespace {

using platform::Millimeter;

// Lengths within this are one: the format database keeps a tenth of a millimetre.
constexpr double gleich = 0.005;

bool gleichLang(double a, double b) { return std::abs(a - b) < gleich; }

struct Punkt {
  double x, y;
};

// Reading order: top to bottom, within a row left to right.
void sortiere(std::vector<Punkt>& punkte) {
  std::stable_sort(punkte.begin(), punkte.end(), [](const Punkt& a, const Punkt& b) {
    if (!gleichLang(a.y, b.y)) return a.y < b.y;
    return a.x < b.x - gleich;
  });
}

std::vector<Punkt> ausgelegt(const std::vector<Bibliotheksraster>& raster) {
  std::vector<Punkt> punkte;
  for (const Bibliotheksraster& r : raster)
    for (int zeile = 0; zeile < r.ny; ++zeile)
      for (int spalte = 0; spalte < r.nx; ++spalte) punkte.push_back({r.x0 + spalte * r.dx, r.y0 + zeile * r.dy});
  sortiere(punkte);
  return punkte;
}

// Runs of equal pitch within each row, then runs of the same columns at an equal pitch down the
// sheet joined into one grid.
std::vector<Bibliotheksraster> rasterAus(std::vector<Punkt> punkte) {
  sortiere(punkte);
  std::vector<Bibliotheksraster> laeufe;
  for (const Punkt& p : punkte) {
    if (!laeufe.empty()) {
      Bibliotheksraster& l = laeufe.back();
      if (gleichLang(l.y0, p.y)) {
        const double schritt = p.x - (l.x0 + (l.nx - 1) * l.dx);
        if (l.nx == 1) {
          l.dx = schritt;
          ++l.nx;
          continue;
        }
        if (gleichLang(schritt, l.dx)) {
          ++l.nx;
          continue;
        }
      }
    }
    laeufe.push_back({1, 1, p.x, p.y, 0, 0});
  }
  std::vector<Bibliotheksraster> raster;
  for (const Bibliotheksraster& l : laeufe) {
    bool angefuegt = false;
    for (Bibliotheksraster& r : raster) {
      if (r.nx != l.nx || !gleichLang(r.x0, l.x0) || (r.nx > 1 && !gleichLang(r.dx, l.dx))) continue;
      const double schritt = l.y0 - (r.y0 + (r.ny - 1) * r.dy);
      if (r.ny == 1 || gleichLang(schritt, r.dy)) {
        if (r.ny == 1) r.dy = schritt;
        ++r.ny;
        angefuegt = true;
        break;
      }
    }
    if (!angefuegt) raster.push_back(l);
  }
  return raster;
}

bool gleicheLagen(const std::vector<Punkt>& a, const std::vector<Punkt>& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (!gleichLang(a[i].x, b[i].x) || !gleichLang(a[i].y, b[i].y)) return false;
  return true;
}

}  // namespace

QString bezeichnungAus(const Bibliothekseintrag& e) { return (e.marke + QLatin1Char(' ') + e.teil).simplified(); }

std::optional<Schildtyp> schildtypAus(const Bibliothekseintrag& e, int felder, QString& fehler) {
  if (!e.brauchbar()) {
    fehler = platform::zeichenkette(tn::KeinSchildtypAusBogen).arg(bezeichnungAus(e), e.unbrauchbar);
    return std::nullopt;
  }
  Schildtyp typ;
  typ.name = bezeichnungAus(e).toStdString();
  typ.artikelNummer = e.teil.toStdString();
  typ.breite = Millimeter(e.papierBreite);
  typ.hoehe = Millimeter(e.papierHoehe);
  typ.ausrichtung = e.papierBreite > e.papierHoehe ? querformat : hochformat;
  typ.aufkleberTyp = 1;  // a label of its own, as the spine labels are
  typ.ecke = Millimeter(e.ecke);
  for (const Punkt& p : ausgelegt(e.raster))
    typ.aufkleber.push_back({Millimeter(p.x), Millimeter(p.y), Millimeter(e.breite), Millimeter(e.hoehe)});
  // The margin around and between the fields keeps text off a rounded corner and the cut; a
  // small label gives it no more than a tenth of its size. Many fields on a low label go without
  // the gaps between them rather than shrink to nothing.
  const double rand = std::min({1.0, e.breite / 10, e.hoehe / 10});
  const int n = std::max(felder, 1);
  double luecke = rand;
  if ((e.hoehe - 2 * rand - (n - 1) * luecke) / n < luecke) luecke = 0;
  const double feldHoehe = (e.hoehe - 2 * rand - (n - 1) * luecke) / n;
  for (int i = 0; i < n; ++i)
    typ.felder.push_back({Millimeter(rand), Millimeter(rand + i * (feldHoehe + luecke)),
                          Millimeter(e.breite - 2 * rand), Millimeter(feldHoehe), 0});
  return typ;
}

std::optional<Bibliothekseintrag> bibliothekseintragAus(const Schildtyp& typ, const QString& marke,
                                                        const QString& beschreibung, QString& fehler) {
  Bibliothekseintrag e;
  e.marke = marke;
  e.teil = QString::fromStdString(typ.artikelNummer.empty() ? typ.name : typ.artikelNummer);
  e.beschreibung = beschreibung;
  e.papierBreite = typ.breite.wert();
  e.papierHoehe = typ.hoehe.wert();
  e.ecke = typ.ecke.wert();
  if (typ.aufkleber.empty()) {
    fehler = platform::zeichenkette(tn::SchildtypOhneSchilder).arg(QString::fromStdString(typ.name));
    return std::nullopt;
  }
  e.breite = typ.aufkleber.front().w.wert();
  e.hoehe = typ.aufkleber.front().h.wert();
  std::vector<Punkt> punkte;
  for (const Aufkleberlage& a : typ.aufkleber) {
    if (!gleichLang(a.w.wert(), e.breite) || !gleichLang(a.h.wert(), e.hoehe)) {
      fehler = platform::zeichenkette(tn::SchilderUngleichGross).arg(QString::fromStdString(typ.name));
      return std::nullopt;
    }
    punkte.push_back({a.x.wert(), a.y.wert()});
  }
  e.raster = rasterAus(punkte);
  // Whatever the grids missed, one Layout for each label describes the sheet exactly.
  sortiere(punkte);
  if (!gleicheLagen(ausgelegt(e.raster), punkte)) {
    e.raster.clear();
    for (const Punkt& p : punkte) e.raster.push_back({1, 1, p.x, p.y, 0, 0});
  }
  return e;
}

}  // namespace varnelo::schildtyp
