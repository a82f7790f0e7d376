#include "Schildtyp.h"

#include <algorithm>
#include <cmath>

namespace varnelo::daten {
namespace {

// Measures are stored with one decimal; a second one in a source would be lost silently.
bool eineNachkommastelle(double wert) { return std::fabs(wert * 10 - std::round(wert * 10)) < 1e-9; }

double mass(const Quelle& q, const std::string& abschnitt, const std::string& schluessel) {
  double wert = q.zahl(abschnitt, schluessel);
  if (wert < 0 || !eineNachkommastelle(wert))
    q.fehler(abschnitt, schluessel, "Maß muss positiv sein und höchstens eine Nachkommastelle haben");
  return wert;
}

Box leseBox(const Quelle& q, const std::string& abschnitt, const std::string& schluessel,
            const std::vector<std::string>& w) {
  Box b;
  double* ziel[] = {&b.x, &b.y, &b.w, &b.h};
  for (int i = 0; i < 4; ++i)
    if (!alsZahl(w[i], *ziel[i]) || *ziel[i] < 0 || !eineNachkommastelle(*ziel[i]))
      q.fehler(abschnitt, schluessel, "ungültiges Maß \"" + w[i] + "\"");
  if (b.w <= 0 || b.h <= 0) q.fehler(abschnitt, schluessel, "Breite und Höhe müssen größer 0 sein");
  return b;
}

bool innerhalb(const Box& b, double breite, double hoehe) {
  constexpr double toleranz = 1e-9;
  return b.x + b.w <= breite + toleranz && b.y + b.h <= hoehe + toleranz;
}

bool ueberlappen(const Box& a, const Box& b) {
  constexpr double toleranz = 1e-9;
  return a.x + a.w > b.x + toleranz && b.x + b.w > a.x + toleranz && a.y + a.h > b.y + toleranz &&
         b.y + b.h > a.y + toleranz;
}

void leseRaster(const Quelle& q, Schildtyp& typ) {
  const std::string a = "Aufkleber";
  long spalten = q.ganzzahl(a, "Spalten"), zeilen = q.ganzzahl(a, "Zeilen");
  if (spalten < 1 || zeilen < 1 || spalten * zeilen > maxAufkleber)
    q.fehler(a, "Spalten", "1 bis 99 Schilder je Bogen");
  double links = mass(q, a, "Links"), oben = mass(q, a, "Oben");
  double breite = mass(q, a, "Breite"), hoehe = mass(q, a, "Hoehe");
  double abstandX = mass(q, a, "AbstandX"), abstandY = mass(q, a, "AbstandY");
  if (breite <= 0 || hoehe <= 0) q.fehler(a, "Breite", "Schildgröße fehlt");
  typ.ecke = mass(q, a, "Ecke");
  if (2 * typ.ecke > std::min(breite, hoehe)) q.fehler(a, "Ecke", "größer als das halbe Schild");
  typ.art = static_cast<int>(q.ganzzahl(a, "Art"));
  for (long z = 0; z < zeilen; ++z)
    for (long s = 0; s < spalten; ++s) {
      // Computed in tenths so that the stored one-decimal values add up exactly.
      double x = std::round((links + s * (breite + abstandX)) * 10) / 10;
      double y = std::round((oben + z * (hoehe + abstandY)) * 10) / 10;
      typ.aufkleber.push_back({x, y, breite, hoehe});
    }
  for (const Box& b : typ.aufkleber)
    if (!innerhalb(b, typ.bogenBreite, typ.bogenHoehe)) q.fehler(a, "", "ein Schild ragt über den Bogen hinaus");
}

}  // namespace

Schildtyp leseSchildtyp(const std::string& pfad, const std::vector<std::string>& logoNamen) {
  Quelle q(pfad);
  Schildtyp typ;
  typ.datei = q.text("Schildtyp", "Datei");
  typ.bezeichnung = q.text("Schildtyp", "Bezeichnung");
  typ.artikelNummer = q.text("Schildtyp", "Artikelnummer");
  if (typ.datei.empty() || typ.datei.find_first_of("/\\") != std::string::npos)
    q.fehler("Schildtyp", "Datei", "ein Dateiname ohne Ordner");
  if (typ.bezeichnung.empty()) q.fehler("Schildtyp", "Bezeichnung", "leer");

  typ.bogenBreite = mass(q, "Bogen", "Breite");
  typ.bogenHoehe = mass(q, "Bogen", "Hoehe");
  typ.ausrichtung = static_cast<int>(q.ganzzahl("Bogen", "Ausrichtung"));
  typ.farbe = q.ganzzahl("Bogen", "Farbe");
  if (typ.ausrichtung != 1 && typ.ausrichtung != 2)
    q.fehler("Bogen", "Ausrichtung", "1 (Hochformat) oder 2 (Querformat)");
  if ((typ.ausrichtung == 2) != (typ.bogenBreite > typ.bogenHoehe))
    q.fehler("Bogen", "Ausrichtung", "passt nicht zu Breite und Höhe des Bogens");
  if (typ.farbe < 0 || typ.farbe > 0xFFFFFF) q.fehler("Bogen", "Farbe", "kein Farbwert");

  leseRaster(q, typ);
  for (std::size_t i = 0; i < typ.aufkleber.size(); ++i)
    for (std::size_t j = i + 1; j < typ.aufkleber.size(); ++j)
      if (ueberlappen(typ.aufkleber[i], typ.aufkleber[j])) q.fehler("Aufkleber", "", "Schilder überlappen");

  const Box& schild = typ.aufkleber.front();
  for (const std::string& zeile : q.alle("Felder", "Feld")) {
    auto w = woerter(zeile);
    if (w.size() != 5) q.fehler("Felder", "Feld", "links oben breite hoehe richtung erwartet");
    Feld f{leseBox(q, "Felder", "Feld", w), 0};
    if (w[4] == "senkrecht") f.eigenschaften = 1;
    else if (w[4] != "waagerecht") q.fehler("Felder", "Feld", "Richtung waagerecht oder senkrecht");
    if (!innerhalb(f.box, schild.w, schild.h)) q.fehler("Felder", "Feld", "Feld ragt über das Schild hinaus");
    typ.felder.push_back(f);
  }
  if (typ.felder.empty() || typ.felder.size() > maxFelder) q.fehler("Felder", "Feld", "1 bis 55 Felder je Schild");

  for (const std::string& zeile : q.alle("Logos", "Logo")) {
    auto w = woerter(zeile);
    if (w.size() != 5) q.fehler("Logos", "Logo", "links oben breite hoehe bild erwartet");
    Logo l{leseBox(q, "Logos", "Logo", w), w[4] == "schwarz" ? std::string() : w[4]};
    if (!l.name.empty() && std::find(logoNamen.begin(), logoNamen.end(), l.name) == logoNamen.end())
      q.fehler("Logos", "Logo", "kein eingebautes Logo: " + w[4]);
    if (!innerhalb(l.box, schild.w, schild.h)) q.fehler("Logos", "Logo", "Logo ragt über das Schild hinaus");
    typ.logos.push_back(l);
  }
  if (typ.logos.size() > maxLogos) q.fehler("Logos", "Logo", "höchstens 9 Logos je Schild");
  return typ;
}

}  // namespace varnelo::daten
