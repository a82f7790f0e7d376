/*
 * Converts between the designer's plan of a label sheet and the stored geometry. schrittAus()
 * derives a pitch from a measurement, baueTyp() lays out labels, logo and fields from the plan,
 * and entwurfAus() reads a grid back out of an existing type. Fields and logos taken over by
 * entwurfAus() are passed through baueTyp() unchanged as long as they stay set in the plan.
 */
#include "schildtyp/model/Bogenentwurf.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace varnelo::schildtyp {
namespace {

using platform::Millimeter;

// Measures the files keep: one decimal.
double gerundet(double mm) { return std::round(mm * 10) / 10; }
Millimeter mass(double mm) { return Millimeter(gerundet(mm)); }

}  // namespace

const std::vector<Papierformat>& papierformate() {
  static const std::vector<Papierformat> formate = {{"A4", 210, 297}, {"A5", 148, 210}, {"Letter", 215.9, 279.4}};
  return formate;
}

std::optional<double> schrittAus(const Raster& r, bool waagerecht, Messung messung, double wert, int nummer,
                                 double bogenMass) {
  const int anzahl = waagerecht ? r.spalten : r.zeilen;
  const double anfang = waagerecht ? r.links : r.oben;
  const double groesse = waagerecht ? r.breite : r.hoehe;
  switch (messung) {
    case Messung::Schritt:
      return wert;
    case Messung::Luecke:
      return groesse + wert;
    case Messung::LinkerRand:
      if (nummer < 2) return std::nullopt;
      // From the first label to label nummer there are nummer - 1 pitches: a first edge at 5 and a
      // third at 85 give (85 - 5) / 2 = 40.
      return (wert - anfang) / (nummer - 1);
    case Messung::RechterRand:
      if (nummer < 2) return std::nullopt;
      // Taking off the label size turns the right edge into a left one: 123 with width 38 and
      // start 5 gives (123 - 38 - 5) / 2 = 40.
      return (wert - groesse - anfang) / (nummer - 1);
    case Messung::RandDahinter:
      if (anzahl < 2) return std::nullopt;
      // Sheet 210, margin 7, width 38, start 5 and five columns give (210 - 7 - 38 - 5) / 4 = 40.
      return (bogenMass - wert - groesse - anfang) / (anzahl - 1);
  }
  return std::nullopt;
}

Schildtyp baueTyp(const Bogenentwurf& e) {
  Schildtyp t;
  t.ausrichtung = e.ausrichtung;
  t.breite = mass(e.bogenBreite);
  t.hoehe = mass(e.bogenHoehe);
  t.aufkleberTyp = 1;
  t.ecke = mass(e.raster.ecke);
  const Raster& r = e.raster;
  // Each position is computed from the unrounded pitch and rounded once, so errors do not add up:
  // from 0 with pitch 38.14 the third label lands at 76.3, not at 76.2.
  for (int z = 0; z < r.zeilen; ++z)
    for (int s = 0; s < r.spalten; ++s)
      t.aufkleber.push_back(
          {mass(r.links + s * r.schrittX), mass(r.oben + z * r.schrittY), mass(r.breite), mass(r.hoehe)});
  // Along the length: down a label that is taller than wide, across one that is wider.
  const bool hochkant = r.hoehe >= r.breite;
  // A square label counts as upright, so its fields run downwards.
  const double laenge = hochkant ? r.hoehe : r.breite, quer = hochkant ? r.breite : r.hoehe;
  const double rand = e.felder.rand;
  auto box = [&](double ab, double ausdehnung) {
    // ab, ausdehnung along the length; the box spans the width less the margins.
    return hochkant ? std::vector<double>{rand, ab, quer - 2 * rand, ausdehnung}
                    : std::vector<double>{ab, rand, ausdehnung, quer - 2 * rand};
  };
  double ab = rand;
  if (e.festeLogos) {
    t.logos = *e.festeLogos;
  } else if (e.logo.an) {
    const auto b = box(ab, e.logo.laenge);
    t.logos.push_back({mass(b[0]), mass(b[1]), mass(b[2]), mass(b[3]), e.logo.bild});
    // Fields start one margin behind the logo: margin 1 and logo length 20 move ab from 1 to 22.
    ab += e.logo.laenge + rand;
  }
  if (e.festeFelder) {
    t.felder = *e.festeFelder;
    return t;
  }
  const int eigenschaften = e.felder.senkrecht ? 1 : 0;
  if (e.felder.einFeld) {
    // The rest of the length less the end margin: length 100, margin 1 and ab 22 give a field of
    // 77 that ends at 99.
    const auto b = box(ab, laenge - ab - rand);
    t.felder.push_back({mass(b[0]), mass(b[1]), mass(b[2]), mass(b[3]), eigenschaften});
    return t;
  }
  for (double l : e.felder.laengen) {
    const auto b = box(ab, l);
    t.felder.push_back({mass(b[0]), mass(b[1]), mass(b[2]), mass(b[3]), eigenschaften});
    ab += l + rand;
  }
  return t;
}

Bogenentwurf entwurfAus(const Schildtyp& t) {
  Bogenentwurf e;
  e.bogenBreite = t.breite.wert();
  e.bogenHoehe = t.hoehe.wert();
  e.ausrichtung = t.ausrichtung;
  e.festeFelder = t.felder;
  e.festeLogos = t.logos;
  // Reads back the value baueTyp() writes for upright text; the first field speaks for all.
  if (!t.felder.empty()) e.felder.senkrecht = t.felder[0].eigenschaften == 1;
  for (const auto& f : t.felder) e.felder.laengen.push_back(std::max(f.w.wert(), f.h.wert()));
  Raster& r = e.raster;
  r.ecke = t.ecke.wert();
  // Without labels the grid keeps its defaults apart from ecke, and the begin() calls below would
  // have nothing to read.
  if (t.aufkleber.empty()) return e;
  std::set<double> xs, ys;
  // The sets sort the positions and drop repeats; rounding first lets labels of one column count
  // as one despite tiny differences.
  for (const auto& a : t.aufkleber) xs.insert(gerundet(a.x.wert())), ys.insert(gerundet(a.y.wert()));
  r.spalten = static_cast<int>(xs.size());
  // Whole-number division: 24 labels at 3 distinct x positions give 8 rows.
  r.zeilen = std::max(1, static_cast<int>(t.aufkleber.size()) / std::max(1, r.spalten));
  r.links = *xs.begin();
  r.oben = *ys.begin();
  r.breite = t.aufkleber[0].w.wert();
  r.hoehe = t.aufkleber[0].h.wert();
  // The pitch comes from the two leftmost columns; a single column takes the label width, as if
  // labels touched.
  r.schrittX = xs.size() > 1 ? *std::next(xs.begin()) - *xs.begin() : r.breite;
  r.schrittY = ys.size() > 1 ? *std::next(ys.begin()) - *ys.begin() : r.hoehe;
  return e;
}

}  // namespace varnelo::schildtyp
