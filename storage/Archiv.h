#pragma once
// A stored label as the rows of Inhalt_Feld in an archive ("D_") or template ("V_") database
// hold it, in both homes of the archive (Zeilenablage.h). Per field n (index + 1) the row
// holds Text_n, Type_n, Font_n.
#include <string>
#include <utility>
#include <vector>

namespace varnelo::storage {

struct Feldattribute {
  // Written out so that the five values of the list alone still make one, as everywhere the
  // list was built before codes.
  Feldattribute(int typ_ = 0, int jahrKurz_ = 0, int ausrichtung_ = 0, std::string serie_ = {}, int drehung_ = 0,
                std::string code_ = {})
      : typ(typ_),
        jahrKurz(jahrKurz_),
        ausrichtung(ausrichtung_),
        serie(std::move(serie_)),
        drehung(drehung_),
        code(std::move(code_)) {}
  int typ = 0;  // 0 text, 1 picture, 2 year, 3 register series
  int jahrKurz = 0;
  int ausrichtung = 0;  // 0 left, 1 centred, 2 right
  std::string serie;
  int drehung = 0;
  // The kind of code the field's text is shown as ("QR:M", "EAN13", ...); empty: letters.
  std::string code;
};

// "%d;%d;%d;%s;%d; " and its reader (split at the first five semicolons). False for a text
// that is not a valid attribute list (an empty one included): the caller keeps its values.
// A field shown as a code is stored as kind 4 with the code's kind in the text entry,
// "4;0;1;QR:M;0; "; a year or register-series field shown as a code carries its own kind
// behind the five parts, and a series field its series after that:
// "4;1;0;QR;0;2; ", "4;0;1;QR;0;3;Registerserien,12-teilig; ".
constexpr int feldtypCode = 4;
std::string attributlisteSchreiben(const Feldattribute& attribute);
bool attributlisteLesen(const std::string& text, Feldattribute& aus);

// The part of a Type_n value before its first ";" read as a number: the field's kind; for a
// field shown as a code, the kind of the field behind the code (a year field stays 2).
int feldtypAusAttributen(const std::string& typWert);
constexpr int feldtypJahreszahl = 2;

struct GespeichertesFeld {
  std::string text;
  Feldattribute attribute;
  std::string schriftliste;  // raw Font_n text
};

// A field as its three columns hold it, the attribute list not yet read.
struct Rohfeld {
  std::string text, attribute, schrift;
  bool operator==(const Rohfeld&) const = default;
};
// The three columns a store writes for the field.
Rohfeld rohfeld(const GespeichertesFeld& feld);
std::vector<Rohfeld> rohfelder(const std::vector<GespeichertesFeld>& felder);

// One label as its row holds it. The position is what the label document keeps as its
// archive number; the identity (0: not known) stays with the row while other workstations
// delete rows before it, so a store always finds the label's own row again.
struct Archivzeile {
  int position = -1;
  long long kennung = 0;
  std::vector<GespeichertesFeld> felder;  // index = field index
  // The label's fields as this side last read or wrote them in its row (empty: not known).
  // A row that holds anything else has been changed by someone else meanwhile.
  std::vector<Rohfeld> stand;
  std::string gruppen;  // Aufkleber_Gruppe, written with the label's first row
  // A label that may have been stored before as it is (the untouched demo label): when some
  // row holds exactly these fields, that row becomes the label's own and nothing is written.
  bool hoechstensEinmal = false;
  // Set by a store when such a row was found: nothing was written, and the row is not the
  // label's (it may be a label of an earlier run that someone kept).
  bool schonDa = false;
  // Set by a store that found the label's row changed by someone else: nothing was written,
  // `fremd` holds what the row holds now, and position and identity name that row.
  bool konflikt = false;
  std::vector<Rohfeld> fremd;
};

struct GespeicherteZeile {
  int position = 0;             // row in Inhalt_Feld
  std::vector<Rohfeld> felder;  // fields 1 to n
};

}  // namespace varnelo::storage
