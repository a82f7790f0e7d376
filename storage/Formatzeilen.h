#pragma once
// The rows of a format file's field and logo tables, read and written with one set of column
// names: the reader of the format files and their creation share them.
#include <string>

#include "platform/kern/Zahlen.h"
#include "storage/Datenbank.h"
#include "storage/Formate.h"

namespace varnelo::storage {

int ganzzahlAus(const Ergebnismenge& m, const std::string& spalte);
double massAus(const Ergebnismenge& m, const std::string& spalte);

// A box's place and size in the columns <vorsilbe>X, Y, W and H of the current row
// ("Aufkleber_", "Feld_", "Aufkleber_Logo_").
template <class Box>
void leseLage(const Ergebnismenge& m, const std::string& vorsilbe, Box& box) {
  box.x = massAus(m, vorsilbe + "X");
  box.y = massAus(m, vorsilbe + "Y");
  box.w = massAus(m, vorsilbe + "W");
  box.h = massAus(m, vorsilbe + "H");
}

template <class Box>
void schreibeLage(Ergebnismenge& m, const std::string& vorsilbe, const Box& box) {
  m.schreiben(vorsilbe + "X", schreibeMass(box.x));
  m.schreiben(vorsilbe + "Y", schreibeMass(box.y));
  m.schreiben(vorsilbe + "W", schreibeMass(box.w));
  m.schreiben(vorsilbe + "H", schreibeMass(box.h));
}

// The current row.
Feldbox leseFeldzeile(const Ergebnismenge& m);
void schreibeFeldzeile(Ergebnismenge& m, const Feldbox& box);
Logobox leseLogozeile(const Ergebnismenge& m);
void schreibeLogozeile(Ergebnismenge& m, const Logobox& box);

}  // namespace varnelo::storage
