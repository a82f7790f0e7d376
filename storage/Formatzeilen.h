#pragma once
// The rows of a format file's tables Bogen, Aufkleber, Feld and Logos, read and written with one
// set of column names: the single reads of the format files, the whole-file read (Formatdaten)
// and their creation share them. A row is read from a recordset's current row or from a row of
// a whole-table read (Spaltenzeile); both give a column's text by its name.
#include <string>
#include <vector>

#include "platform/kern/Millimeter.h"
#include "platform/kern/Zahlen.h"
#include "storage/Datenbank.h"
#include "storage/Formate.h"

namespace varnelo::storage {

// A row of leseSpalten (Tabellenlesen.h): its values by the names of the columns read.
class Spaltenzeile {
 public:
  Spaltenzeile(const std::vector<std::string>& spalten, const std::vector<std::string>& werte)
      : spalten_(spalten), werte_(werte) {}
  // A column that was not read is an engine error, as with a recordset.
  const std::string& lesen(const std::string& spalte) const;

 private:
  const std::vector<std::string>& spalten_;
  const std::vector<std::string>& werte_;
};

template <class Zeile>
int ganzzahlAus(const Zeile& m, const std::string& spalte) {
  return static_cast<int>(platform::leseGanzzahl(m.lesen(spalte)));
}
template <class Zeile>
platform::Millimeter massAus(const Zeile& m, const std::string& spalte) {
  return platform::leseMass(m.lesen(spalte));
}

// A box's place and size in the columns <vorsilbe>X, Y, W and H of the row ("Aufkleber_",
// "Feld_", "Aufkleber_Logo_").
template <class Zeile, class Box>
void leseLage(const Zeile& m, const std::string& vorsilbe, Box& box) {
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

// The columns each reader below takes, for the read of a whole table.
extern const std::vector<std::string> bogenSpalten;
extern const std::vector<std::string> aufkleberSpalten;
extern const std::vector<std::string> feldSpalten;
extern const std::vector<std::string> logoSpalten;

// One row (Zeile: Ergebnismenge or Spaltenzeile).
template <class Zeile>
Bogendaten leseBogenzeile(const Zeile& m);
template <class Zeile>
Aufkleberposition leseAufkleberzeile(const Zeile& m);
template <class Zeile>
Feldbox leseFeldzeile(const Zeile& m);
template <class Zeile>
Logobox leseLogozeile(const Zeile& m);

void schreibeFeldzeile(Ergebnismenge& m, const Feldbox& box);
void schreibeLogozeile(Ergebnismenge& m, const Logobox& box);

}  // namespace varnelo::storage
