#include "Typquelle.h"

#include <algorithm>
#include <cmath>

namespace varnelo::daten {
namespace {

using platform::Millimeter;

// Measures are stored with one decimal; a second one in a source would be lost silently.
bool eineNachkommastelle(double wert) { return std::fabs(wert * 10 - std::round(wert * 10)) < 1e-9; }

double mass(const Quelle& q, const std::string& abschnitt, const std::string& schluessel) {
  double wert = q.zahl(abschnitt, schluessel);
  if (wert < 0 || !eineNachkommastelle(wert))
    q.fehler(abschnitt, schluessel, "Maß muss positiv sein und höchstens eine Nachkommastelle haben");
  return wert;
}

// Four measures "links oben breite hoehe" of a field or logo line.
template <class Box>
void leseBox(const Quelle& q, const std::string& abschnitt, const std::string& schluessel,
             const std::vector<std::string>& w, Box& box) {
  Millimeter* ziel[] = {&box.x, &box.y, &box.w, &box.h};
  for (int i = 0; i < 4; ++i) {
    double wert = 0;
    if (!alsZahl(w[i], wert) || wert < 0 || !eineNachkommastelle(wert))
      q.fehler(abschnitt, schluessel, "ungültiges Maß \"" + w[i] + "\"");
    *ziel[i] = Millimeter(wert);
  }
}

void leseRaster(const Quelle& q, schildtyp::Schildtyp& typ) {
  const std::string a = "Aufkleber";
  long spalten = q.ganzzahl(a, "Spalten"), zeilen = q.ganzzahl(a, "Zeilen");
  if (spalten < 1 || zeilen < 1 || spalten * zeilen > schildtyp::maxAufkleber)
    q.fehler(a, "Spalten", "1 bis 99 Schilder je Bogen");
  double links = mass(q, a, "Links"), oben = mass(q, a, "Oben");
  double breite = mass(q, a, "Breite"), hoehe = mass(q, a, "Hoehe");
  double abstandX = mass(q, a, "AbstandX"), abstandY = mass(q, a, "AbstandY");
  typ.ecke = Millimeter(mass(q, a, "Ecke"));
  typ.aufkleberTyp = static_cast<int>(q.ganzzahl(a, "Art"));
  for (long z = 0; z < zeilen; ++z)
    for (long s = 0; s < spalten; ++s) {
      // Computed in tenths so that the stored one-decimal values add up exactly.
      double x = std::round((links + s * (breite + abstandX)) * 10) / 10;
      double y = std::round((oben + z * (hoehe + abstandY)) * 10) / 10;
      typ.aufkleber.push_back({Millimeter(x), Millimeter(y), Millimeter(breite), Millimeter(hoehe)});
    }
}

}  // namespace

Typquelle leseTypquelle(const std::string& pfad, const std::vector<std::string>& logoNamen) {
  Quelle q(pfad);
  Typquelle quelle;
  schildtyp::Schildtyp& typ = quelle.typ;
  quelle.datei = q.text("Schildtyp", "Datei");
  quelle.bezeichnung = q.text("Schildtyp", "Bezeichnung");
  typ.name = quelle.bezeichnung;
  typ.artikelNummer = q.text("Schildtyp", "Artikelnummer");
  if (quelle.datei.empty() || quelle.datei.find_first_of("/\\") != std::string::npos)
    q.fehler("Schildtyp", "Datei", "ein Dateiname ohne Ordner");
  if (quelle.bezeichnung.empty()) q.fehler("Schildtyp", "Bezeichnung", "leer");

  typ.breite = Millimeter(mass(q, "Bogen", "Breite"));
  typ.hoehe = Millimeter(mass(q, "Bogen", "Hoehe"));
  typ.ausrichtung = static_cast<int>(q.ganzzahl("Bogen", "Ausrichtung"));
  typ.farbe = q.ganzzahl("Bogen", "Farbe");
  if (typ.farbe < 0 || typ.farbe > 0xFFFFFF) q.fehler("Bogen", "Farbe", "kein Farbwert");

  leseRaster(q, typ);

  for (const std::string& zeile : q.alle("Felder", "Feld")) {
    auto w = woerter(zeile);
    if (w.size() != 5) q.fehler("Felder", "Feld", "links oben breite hoehe richtung erwartet");
    schildtyp::Feld f;
    leseBox(q, "Felder", "Feld", w, f);
    if (w[4] == "senkrecht") f.eigenschaften = 1;
    else if (w[4] != "waagerecht") q.fehler("Felder", "Feld", "Richtung waagerecht oder senkrecht");
    typ.felder.push_back(f);
  }

  for (const std::string& zeile : q.alle("Logos", "Logo")) {
    auto w = woerter(zeile);
    if (w.size() != 5) q.fehler("Logos", "Logo", "links oben breite hoehe bild erwartet");
    schildtyp::Logo l;
    leseBox(q, "Logos", "Logo", w, l);
    l.name = w[4] == "schwarz" ? std::string() : w[4];
    if (!l.name.empty() && std::find(logoNamen.begin(), logoNamen.end(), l.name) == logoNamen.end())
      q.fehler("Logos", "Logo", "kein eingebautes Logo: " + w[4]);
    typ.logos.push_back(l);
  }

  // The geometry is checked where every label type is checked; any finding stops the build.
  std::string befunde;
  for (const schildtyp::Befund& b : schildtyp::pruefeSchildtyp(typ)) befunde += (befunde.empty() ? "" : " ") + b.text;
  if (!befunde.empty()) q.fehler("", "", befunde);
  return quelle;
}

}  // namespace varnelo::daten
