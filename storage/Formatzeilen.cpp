#include "storage/Formatzeilen.h"

#include "platform/kern/Zahlen.h"

namespace varnelo::storage {

int ganzzahlAus(const Ergebnismenge& m, const std::string& spalte) {
  return static_cast<int>(leseGanzzahl(m.lesen(spalte)));
}

double massAus(const Ergebnismenge& m, const std::string& spalte) { return leseKommazahl(m.lesen(spalte)); }

Feldbox leseFeldzeile(const Ergebnismenge& m) {
  Feldbox f;
  leseLage(m, "Feld_", f);
  f.eigenschaften = ganzzahlAus(m, "Feld_Eigenschaften");
  return f;
}

void schreibeFeldzeile(Ergebnismenge& m, const Feldbox& box) {
  schreibeLage(m, "Feld_", box);
  m.schreiben("Feld_Eigenschaften", schreibeGanzzahl(box.eigenschaften));
}

Logobox leseLogozeile(const Ergebnismenge& m) {
  Logobox l;
  leseLage(m, "Aufkleber_Logo_", l);
  l.name = m.lesen("Aufkleber_Name");
  return l;
}

void schreibeLogozeile(Ergebnismenge& m, const Logobox& box) {
  schreibeLage(m, "Aufkleber_Logo_", box);
  m.schreiben("Aufkleber_Name", box.name);
}

}  // namespace varnelo::storage
