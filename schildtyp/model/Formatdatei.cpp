// The format database of a label type: its four tables read in one open and written in one
// commit. The columns and their widths are those of the installed files; stored files and
// every installed type rely on them, so they never change.
#include <algorithm>

#include "platform/kern/Zahlen.h"
#include "schildtyp/model/Schildtyp.h"
#include "storage/Datenbank.h"
#include "storage/Datenbankfehler.h"
#include "storage/Erstellung.h"
#include "storage/Tabellenlesen.h"

namespace varnelo::schildtyp {
namespace {

using platform::Millimeter;
using storage::Datenbank;
using storage::Datenbankfehler;
using storage::Ergebnismenge;
using Zeile = std::vector<std::string>;

// Column widths in characters: numbers and measures are kept as text of up to nine characters,
// names and other texts up to 255.
constexpr int kurz = 9;
constexpr int lang = 255;

// The order matters: leseSchildtyp takes the values by position, from b[0] for the number of
// labels to b[6] for the colour. "ArikelNr" is the column's real spelling and must match
// fuelleBogen.
const Zeile bogenSpalten = {"Aufkleber_Anzahl", "Bogen_W",           "Bogen_H",    "Bogen_Name",
                            "Bogen_ArikelNr",   "Bogen_Ausrichtung", "Bogen_Farbe"};
// Positions 2 to 5 are the box that leseLage reads, 6 and 7 the type and the corner.
// Aufkleber_Feld_Type is written but not read.
const Zeile aufkleberSpalten = {"Feld_Anzahl", "Anzahl_Logos", "Aufkleber_X",    "Aufkleber_Y",
                                "Aufkleber_W", "Aufkleber_H",  "Aufkleber_Type", "Aufkleber_Ecke"};
const Zeile feldSpalten = {"Feld_X", "Feld_Y", "Feld_W", "Feld_H", "Feld_Eigenschaften"};
// Aufkleber_Bild exists in the table but is left out here, as it is neither filled nor read.
const Zeile logoSpalten = {"Aufkleber_Logo_X", "Aufkleber_Logo_Y", "Aufkleber_Logo_W", "Aufkleber_Logo_H",
                           "Aufkleber_Name"};

int ganzzahl(const std::string& text) { return static_cast<int>(platform::leseGanzzahl(text)); }
Millimeter mass(const std::string& text) { return platform::leseMass(text); }
// A count as the file names it; a negative one names nothing.
std::size_t anzahl(const std::string& text) { return static_cast<std::size_t>(std::max(0, ganzzahl(text))); }

// Reads x, y, w and h from four neighbouring columns starting at ab: with ab = 2 these are z[2] to
// z[5]. The row must be at least ab + 4 long.
template <class Box>
void leseLage(const Zeile& z, std::size_t ab, Box& box) {
  box.x = mass(z[ab]);
  box.y = mass(z[ab + 1]);
  box.w = mass(z[ab + 2]);
  box.h = mass(z[ab + 3]);
}

[[noreturn]] void zuWenigZeilen(const std::string& datei, const char* tabelle, std::size_t genannt,
                                std::size_t vorhanden) {
  throw Datenbankfehler("Die Tabelle \"" + std::string(tabelle) + "\" der Datenbank \"" + datei + "\" hat " +
                        std::to_string(vorhanden) + " Zeilen, die Formatdatenbank nennt " + std::to_string(genannt) +
                        ".");
}

// The first `genannt` rows; fewer rows than named is a damaged file.
std::vector<Zeile> ersteZeilen(Datenbank& db, const char* tabelle, const Zeile& spalten, std::size_t genannt) {
  std::vector<Zeile> zeilen = storage::leseSpalten(db, tabelle, spalten);
  // Must precede the resize, which would otherwise fill the gap with empty rows whose columns the
  // callers then index.
  if (zeilen.size() < genannt) zuWenigZeilen(db.pfad(), tabelle, genannt, zeilen.size());
  // Surplus rows are dropped: with 12 rows and 10 named, the first 10 count.
  zeilen.resize(genannt);
  return zeilen;
}

// The rows appended in their order, each written by schreibe.
template <class Eintrag, class Schreibe>
void haengeAn(Datenbank& db, const char* tabelle, const std::vector<Eintrag>& eintraege, Schreibe&& schreibe) {
  // An empty list leaves the table empty but present, which leseSchildtyp needs, since it reads
  // the four tables in any case.
  Ergebnismenge m = db.abfrage(tabelle);
  for (const Eintrag& e : eintraege) {
    m.anhaengen();
    // The append is followed by a move to the last row, so that schreibe fills the new row and the
    // order of the list becomes the order of the rows.
    m.letzteZeile();
    schreibe(m, e);
  }
}

// The counterpart of leseLage, by column name: the prefix "Feld_" gives "Feld_X" to "Feld_H".
template <class Box>
void schreibeLage(Ergebnismenge& m, const std::string& vorsilbe, const Box& box) {
  m.schreiben(vorsilbe + "X", platform::schreibeMass(box.x));
  m.schreiben(vorsilbe + "Y", platform::schreibeMass(box.y));
  m.schreiben(vorsilbe + "W", platform::schreibeMass(box.w));
  m.schreiben(vorsilbe + "H", platform::schreibeMass(box.h));
}

// There are two overloads because list sizes are std::size_t. An int fits both equally well and
// would be ambiguous, hence the casts to long at the calls.
std::string zahl(long wert) { return platform::schreibeGanzzahl(wert); }
std::string zahl(std::size_t wert) { return platform::schreibeGanzzahl(static_cast<long>(wert)); }

void fuelleBogen(Datenbank& db, const Schildtyp& t) {
  db.tabelleErstellen("Bogen", {{"Aufkleber_Anzahl", kurz},
                                {"Bogen_W", kurz},
                                {"Bogen_H", kurz},
                                {"Bogen_Name", lang},
                                {"Bogen_ArikelNr", lang},
                                {"Bogen_Ausrichtung", lang},
                                {"Bogen_Farbe", lang}});
  // The sheet is a single row, the one leseSchildtyp takes with front().
  Ergebnismenge m = db.abfrage("Bogen");
  m.anhaengen();
  m.ersteZeile();
  // This count decides how many rows of the table Aufkleber are read back.
  m.schreiben("Aufkleber_Anzahl", zahl(t.aufkleber.size()));
  m.schreiben("Bogen_W", platform::schreibeMass(t.breite));
  m.schreiben("Bogen_H", platform::schreibeMass(t.hoehe));
  m.schreiben("Bogen_Name", t.name);
  m.schreiben("Bogen_ArikelNr", t.artikelNummer);
  m.schreiben("Bogen_Ausrichtung", zahl(static_cast<long>(t.ausrichtung)));
  m.schreiben("Bogen_Farbe", zahl(t.farbe));
}

void fuelleAufkleber(Datenbank& db, const Schildtyp& t) {
  db.tabelleErstellen("Aufkleber", {{"Feld_Anzahl", kurz},
                                    {"Anzahl_Logos", kurz},
                                    {"Aufkleber_X", kurz},
                                    {"Aufkleber_Y", kurz},
                                    {"Aufkleber_W", kurz},
                                    {"Aufkleber_H", kurz},
                                    {"Aufkleber_Type", kurz},
                                    {"Aufkleber_Feld_Type", lang},
                                    {"Aufkleber_Ecke", kurz}});
  haengeAn(db, "Aufkleber", t.aufkleber, [&](Ergebnismenge& m, const Aufkleberlage& a) {
    // The numbers of fields and logos are repeated in each label's row, as the file has no other
    // place for them. A type without labels therefore reads back without fields and logos.
    m.schreiben("Feld_Anzahl", zahl(t.felder.size()));
    m.schreiben("Anzahl_Logos", zahl(t.logos.size()));
    schreibeLage(m, "Aufkleber_", a);
    // Type and corner belong to the whole sheet in the model, so each row gets the same values and
    // reading takes them from the first.
    m.schreiben("Aufkleber_Type", zahl(static_cast<long>(t.aufkleberTyp)));
    m.schreiben("Aufkleber_Feld_Type", "Feld");
    m.schreiben("Aufkleber_Ecke", platform::schreibeMass(t.ecke));
  });
}

void fuelleLogos(Datenbank& db, const Schildtyp& t) {
  db.tabelleErstellen("Logos", {{"Aufkleber_Logo_X", kurz},
                                {"Aufkleber_Logo_Y", kurz},
                                {"Aufkleber_Logo_W", kurz},
                                {"Aufkleber_Logo_H", kurz},
                                {"Aufkleber_Name", lang},
                                {"Aufkleber_Bild", lang}});
  haengeAn(db, "Logos", t.logos, [](Ergebnismenge& m, const Logo& l) {
    schreibeLage(m, "Aufkleber_Logo_", l);
    m.schreiben("Aufkleber_Name", l.name);
  });
}

// The position of a row is the field's index, so the order of t.felder survives writing and
// reading.
void fuelleFelder(Datenbank& db, const Schildtyp& t) {
  db.tabelleErstellen(
      "Feld", {{"Feld_X", kurz}, {"Feld_Y", kurz}, {"Feld_W", kurz}, {"Feld_H", kurz}, {"Feld_Eigenschaften", kurz}});
  haengeAn(db, "Feld", t.felder, [](Ergebnismenge& m, const Feld& f) {
    schreibeLage(m, "Feld_", f);
    m.schreiben("Feld_Eigenschaften", zahl(static_cast<long>(f.eigenschaften)));
  });
}

}  // namespace

// Follows the counts through the tables: the sheet names the number of labels, the labels name the
// numbers of fields and logos. Throws when the sheet's row is missing or a table has fewer rows
// than named.
Schildtyp leseSchildtyp(const std::string& formatDatei) {
  Datenbank db(formatDatei, storage::Oeffnungsmodus::GeteiltLesen);
  const std::vector<Zeile> bogen = storage::leseSpalten(db, "Bogen", bogenSpalten);
  if (bogen.empty())
    throw Datenbankfehler("Kein aktueller Datensatz in der Tabelle \"Bogen\" der Datenbank \"" + formatDatei + "\".");
  const Zeile& b = bogen.front();
  Schildtyp t;
  t.breite = mass(b[1]);
  t.hoehe = mass(b[2]);
  t.name = b[3];
  t.artikelNummer = b[4];
  t.ausrichtung = ganzzahl(b[5]);
  t.farbe = platform::leseGanzzahl(b[6]);

  std::size_t felder = 0, logos = 0;
  const std::vector<Zeile> aufkleber = ersteZeilen(db, "Aufkleber", aufkleberSpalten, anzahl(b[0]));
  for (const Zeile& z : aufkleber) {
    // The largest count among the labels wins: rows naming 5 and 7 fields lead to 7 rows read from
    // the table Feld.
    felder = std::max(felder, anzahl(z[0]));
    logos = std::max(logos, anzahl(z[1]));
    Aufkleberlage a;
    leseLage(z, 2, a);
    t.aufkleber.push_back(a);
  }
  // Without a label row there is no front() to read, and type and corner keep the defaults of
  // Schildtyp.
  if (!aufkleber.empty()) {
    t.aufkleberTyp = ganzzahl(aufkleber.front()[6]);
    t.ecke = mass(aufkleber.front()[7]);
  }
  for (const Zeile& z : ersteZeilen(db, "Feld", feldSpalten, felder)) {
    Feld f;
    leseLage(z, 0, f);
    f.eigenschaften = ganzzahl(z[4]);
    t.felder.push_back(f);
  }
  for (const Zeile& z : ersteZeilen(db, "Logos", logoSpalten, logos)) {
    Logo l;
    leseLage(z, 0, l);
    l.name = z[4];
    t.logos.push_back(l);
  }
  return t;
}

// Creates and fills the four tables in a database that is already open; none of them may exist in
// it yet.
void schreibeFormattabellen(Datenbank& db, const Schildtyp& typ) {
  fuelleBogen(db, typ);
  fuelleAufkleber(db, typ);
  fuelleLogos(db, typ);
  fuelleFelder(db, typ);
}

// Returns what erstelleDatenbankdatei reports; schreibeFormat takes false to mean that the name is
// taken. weitere can add further content to the same new file after the four tables, and an empty
// function is skipped because calling it would throw.
bool schreibeSchildtyp(const std::string& pfad, const Schildtyp& typ,
                       const std::function<void(storage::Datenbank&)>& weitere) {
  return storage::erstelleDatenbankdatei(pfad, [&](Datenbank& db) {
    schreibeFormattabellen(db, typ);
    if (weitere) weitere(db);
  });
}

// Builds the same contents as schreibeSchildtyp but puts them in place of an existing file, so a
// taken name is no obstacle here.
void ersetzeSchildtyp(const std::string& pfad, const Schildtyp& typ,
                      const std::function<void(storage::Datenbank&)>& weitere) {
  storage::erstelleDatenbankdatei(
      pfad,
      [&](Datenbank& db) {
        schreibeFormattabellen(db, typ);
        if (weitere) weitere(db);
      },
      storage::Einsetzen::Ersetzen);
}

}  // namespace varnelo::schildtyp
