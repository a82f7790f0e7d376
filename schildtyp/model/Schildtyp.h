#pragma once
// One label type: the sheet, the places of its labels on it, and the field and logo boxes that
// every label of the sheet shares. Its one stored form is the format database (tables Bogen,
// Aufkleber, Feld and Logos); the program, the installed data and the designer read and write
// it through the functions below only.
#include <functional>
#include <string>
#include <vector>

#include "platform/kern/Millimeter.h"

namespace varnelo::storage {
class Datenbank;
}

namespace varnelo::schildtyp {

// Limits of a label document: labels per sheet, fields and logo boxes per label.
constexpr int maxAufkleber = 99;
constexpr int maxFelder = 55;
constexpr int maxLogos = 9;

constexpr int hochformat = 1;
constexpr int querformat = 2;

// A label's place on the sheet, from the sheet's top-left corner.
struct Aufkleberlage {
  platform::Millimeter x, y, w, h;
};

// A text field, from its label's top-left corner.
struct Feld {
  platform::Millimeter x, y, w, h;
  int eigenschaften = 0;  // Feld_Eigenschaften: 1 = vertical text
};

// A logo box, from its label's top-left corner.
struct Logo {
  platform::Millimeter x, y, w, h;
  std::string name;  // number of a built-in logo; empty draws a black box
};

struct Schildtyp {
  std::string name;           // Bogen_Name
  std::string artikelNummer;  // Bogen_ArikelNr
  platform::Millimeter breite, hoehe;
  int ausrichtung = hochformat;          // 2 = landscape
  long farbe = 16777215;                 // 0x00BBGGRR of the sheet
  int aufkleberTyp = 0;                  // Aufkleber_Type
  platform::Millimeter ecke;             // corner radius of every label
  std::vector<Aufkleberlage> aufkleber;  // sheet order
  std::vector<Feld> felder;
  std::vector<Logo> logos;

  bool quer() const { return ausrichtung == querformat; }
};

// Reads the format database. The file's rows name their counts themselves: the labels are the
// first Aufkleber_Anzahl rows of Aufkleber, the fields and logos the first rows of Feld and
// Logos as many as the label rows name (the most any row names). A file that names more rows
// than it holds, or holds no Bogen row, is an engine error (storage::Datenbankfehler), as is a
// missing file, table or column.
Schildtyp leseSchildtyp(const std::string& formatDatei);

// Writes the type as a new format database at pfad, protected by the database password;
// `weitere` adds further tables in the same commit. The file appears whole or not at all: it
// is built under a name of its own and put in place when it is complete. A file of that name
// is never replaced: false, and theirs is kept, when one exists already (another workstation
// wrote it first). Engine errors throw storage::Datenbankfehler and leave nothing behind.
bool schreibeSchildtyp(const std::string& pfad, const Schildtyp& typ,
                       const std::function<void(storage::Datenbank&)>& weitere = {});
// The same, replacing a file of that name in one step: a workstation that reads it meanwhile
// reads the old type or the new one, never a mixture.
void ersetzeSchildtyp(const std::string& pfad, const Schildtyp& typ,
                      const std::function<void(storage::Datenbank&)>& weitere = {});

// The tables Bogen, Aufkleber, Logos and Feld filled into an open database that has none of
// them yet, for a writer that builds its file itself.
void schreibeFormattabellen(storage::Datenbank& db, const Schildtyp& typ);

// What is wrong with a type, so that it cannot be printed as it stands.
struct Befund {
  enum class Art {
    BogenOhneGroesse,      // the sheet has a width or height of 0
    AusrichtungFalsch,     // landscape flag and the sheet's sides disagree
    OhneAufkleber,         // no label at all
    ZuVieleAufkleber,      // more than maxAufkleber
    AufkleberOhneGroesse,  // a label's width or height is 0
    AufkleberAusserhalb,   // a label reaches past the sheet's edge
    AufkleberUeberlappen,  // two labels overlap
    EckeZuGross,           // the corner radius is more than half the label
    OhneFeld,              // no field
    ZuVieleFelder,
    FeldOhneGroesse,
    FeldAusserhalb,  // a field reaches past its label's edge
    ZuVieleLogos,
    LogoOhneGroesse,
    LogoAusserhalb,
  };
  Art art;
  int aufkleber = 0;  // label n (1-based), 0 when none is meant
  int anderer = 0;    // the other label of an overlap (1-based)
  int feld = 0;       // field n (1-based)
  int logo = 0;       // logo n (1-based)
  double um = 0;      // by how much, in mm (for counts: how many)
  std::string text;   // the German message
};

// Every finding, in the order: sheet, labels, fields, logos. Empty for a type that can be used.
std::vector<Befund> pruefeSchildtyp(const Schildtyp& typ);

}  // namespace varnelo::schildtyp
