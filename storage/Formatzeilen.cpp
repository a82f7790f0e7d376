/*
 * Turns rows of a format database into structs, and field and logo boxes back into rows. The
 * readers are templates that need only lesen() by column name, so a live recordset and a row of a
 * whole-table read go through the same conversion. The column lists name what a whole-table read
 * must fetch for them; a name a reader uses but its list lacks makes Spaltenzeile throw.
 */
#include "storage/Formatzeilen.h"

#include <algorithm>

#include "platform/kern/Zahlen.h"
#include "storage/Datenbankfehler.h"

namespace varnelo::storage {

const std::string& Spaltenzeile::lesen(const std::string& spalte) const {
  // The column's place in spalten_ is also its place in werte_: Bogen_W is third in bogenSpalten,
  // so werte_[2] is returned. The size test covers a row shorter than its column list.
  const auto it = std::find(spalten_.begin(), spalten_.end(), spalte);
  const auto i = static_cast<std::size_t>(it - spalten_.begin());
  if (it == spalten_.end() || i >= werte_.size())
    throw Datenbankfehler("Die Spalte \"" + spalte + "\" wurde nicht gelesen.");
  return werte_[i];
}

const std::vector<std::string> bogenSpalten = {"Aufkleber_Anzahl", "Bogen_Name",        "Bogen_W",
                                               "Bogen_H",          "Bogen_Ausrichtung", "Bogen_Farbe"};
const std::vector<std::string> aufkleberSpalten = {"Feld_Anzahl", "Anzahl_Logos", "Aufkleber_X",   "Aufkleber_Y",
                                                   "Aufkleber_W", "Aufkleber_H",  "Aufkleber_Ecke"};
const std::vector<std::string> feldSpalten = {"Feld_X", "Feld_Y", "Feld_W", "Feld_H", "Feld_Eigenschaften"};
const std::vector<std::string> logoSpalten = {"Aufkleber_Logo_X", "Aufkleber_Logo_Y", "Aufkleber_Logo_W",
                                              "Aufkleber_Logo_H", "Aufkleber_Name"};

template <class Zeile>
Bogendaten leseBogenzeile(const Zeile& m) {
  Bogendaten b;
  b.aufkleberAnzahl = ganzzahlAus(m, "Aufkleber_Anzahl");
  b.name = m.lesen("Bogen_Name");
  b.breite = platform::Millimeter(ganzzahlAus(m, "Bogen_W"));
  b.hoehe = platform::Millimeter(ganzzahlAus(m, "Bogen_H"));
  b.ausrichtung = ganzzahlAus(m, "Bogen_Ausrichtung");
  // Not through ganzzahlAus(), which would narrow the value to int first.
  b.farbe = platform::leseGanzzahl(m.lesen("Bogen_Farbe"));
  return b;
}

template <class Zeile>
Aufkleberposition leseAufkleberzeile(const Zeile& m) {
  Aufkleberposition a;
  a.feldAnzahl = ganzzahlAus(m, "Feld_Anzahl");
  a.logoAnzahl = ganzzahlAus(m, "Anzahl_Logos");
  leseLage(m, "Aufkleber_", a);
  a.ecke = massAus(m, "Aufkleber_Ecke");
  return a;
}

template <class Zeile>
Feldbox leseFeldzeile(const Zeile& m) {
  Feldbox f;
  leseLage(m, "Feld_", f);
  f.eigenschaften = ganzzahlAus(m, "Feld_Eigenschaften");
  return f;
}

template <class Zeile>
Logobox leseLogozeile(const Zeile& m) {
  Logobox l;
  // The prefix yields Aufkleber_Logo_X to Aufkleber_Logo_H; the name's column has the shorter
  // prefix Aufkleber_.
  leseLage(m, "Aufkleber_Logo_", l);
  l.name = m.lesen("Aufkleber_Name");
  return l;
}

// The templates are defined only here, so each row type used elsewhere needs its instantiation in
// this list or linking fails.
template Bogendaten leseBogenzeile(const Ergebnismenge&);
template Bogendaten leseBogenzeile(const Spaltenzeile&);
template Aufkleberposition leseAufkleberzeile(const Ergebnismenge&);
template Aufkleberposition leseAufkleberzeile(const Spaltenzeile&);
template Feldbox leseFeldzeile(const Ergebnismenge&);
template Feldbox leseFeldzeile(const Spaltenzeile&);
template Logobox leseLogozeile(const Ergebnismenge&);
template Logobox leseLogozeile(const Spaltenzeile&);

// The row to fill must already be the recordset's current one; nothing is appended here.
void schreibeFeldzeile(Ergebnismenge& m, const Feldbox& box) {
  schreibeLage(m, "Feld_", box);
  m.schreiben("Feld_Eigenschaften", platform::schreibeGanzzahl(box.eigenschaften));
}

void schreibeLogozeile(Ergebnismenge& m, const Logobox& box) {
  schreibeLage(m, "Aufkleber_Logo_", box);
  m.schreiben("Aufkleber_Name", box.name);
}

}  // namespace varnelo::storage
