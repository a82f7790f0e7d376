#pragma once
// Rows of Inhalt_Feld in an archive ("D_") or template ("V_") database. A stored label is
// addressed by its row position. Per field n (index + 1) the row holds Text_n, Type_n, Font_n.
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace varnelo::storage {

struct Feldattribute {
  // Written out so that the five values of the list alone still make one, as everywhere the
  // list was built before codes.
  Feldattribute(int typ_ = 0, int jahrKurz_ = 0, int ausrichtung_ = 0, std::string serie_ = {}, int drehung_ = 0,
                std::string code_ = {})
      : typ(typ_), jahrKurz(jahrKurz_), ausrichtung(ausrichtung_), serie(std::move(serie_)), drehung(drehung_),
        code(std::move(code_)) {}
  int typ = 0;          // 0 text, 1 picture, 2 year, 3 register series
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

struct GespeichertesFeld {
  std::string text;
  Feldattribute attribute;
  std::string schriftliste;  // raw Font_n text
};

// Writes Type_n, Font_n, Text_n of row p; p = -1 appends a row (marker method). Returns the
// position of the written row, -1 when the re-run query finds no rows, 0 when p >= 0 and the
// table is empty.
int schreibeGespeichertesFeld(const std::string& datei, int feldIndex, int position,
                              const std::string& text, const Feldattribute& attribute,
                              const std::string& schriftliste);
// Reads field j of row p; an empty attribute list leaves aus.attribute untouched.
bool leseGespeichertesFeld(const std::string& datei, int position, int feldIndex,
                           GespeichertesFeld& aus);
bool loescheGespeicherteZeile(const std::string& datei, int position);
// Deletes the row with this identity wherever it stands now; returns the position it had, -1
// when it is gone already (or the archive is missing): a list filled before another
// workstation deleted rows still deletes the label it shows.
int loescheGespeicherteKennung(const std::string& datei, long long kennung);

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

// Writes the labels into Inhalt_Feld in one open and one transaction; each label is written
// whole or not at all. A label with position -1 gets a new row (marker method, located by its
// own identity) with its groups; a label whose row was deleted meanwhile, or whose position
// names no row, gets a new row too rather than someone else's. A label whose row no longer
// holds its `stand` is not written but marked `konflikt`: overwriting it would silently undo
// another's edit. Position, identity and stand of every written label are updated. On an
// engine error the labels before the failing one stay written (and updated), the failing one
// and those after it are untouched, and the error is thrown.
void schreibeAufkleber(const std::string& datei, std::vector<Archivzeile*>& zeilen);

// Removes the rows of these identities in one open and one transaction, each only while it
// still holds its `stand`: a row someone else changed meanwhile is kept and marked `konflikt`
// with `fremd` and its position, as a store marks it. A removed row, and one that is gone
// already, ends with position -1 and identity 0.
void entferneZeilen(const std::string& datei, std::vector<Archivzeile*>& zeilen);

// Where the row with this identity stands now (other workstations may have deleted rows in
// front of it); -1 when it is gone or the archive is missing.
int positionDerKennung(const std::string& datei, long long kennung);

// Reads fields 0 .. feldAnzahl-1 of row p with the row's identity and stand. gelesen[j] tells whether
// field j could be read (an archive without the columns of a field leaves it unread); an empty
// attribute list leaves that field's attributes untouched. False when the table is empty or p
// names no row.
bool leseAufkleber(const std::string& datei, int position, int feldAnzahl, Archivzeile& aus,
                   std::vector<bool>& gelesen);

struct GespeicherteZeile {
  int position = 0;             // row in Inhalt_Feld
  std::vector<Rohfeld> felder;  // fields 1 to n
};
// Every row of Inhalt_Feld with its first `felder` fields, in one statement and one read lock,
// so that a batch of a thousand labels reads in a moment. A column the archive lacks reads as
// the empty text. A missing archive file holds none; engine errors (wrong password, no table,
// rows but none of the Text_n columns) are thrown.
std::vector<GespeicherteZeile> leseArchivzeilen(const std::string& datei, int felder);
// The same rows handed on one at a time as they are read (durchlaufeSpalten), for a run that
// works on each row and keeps none; false from `je` stops the read.
void durchlaufeArchivzeilen(const std::string& datei, int felder,
                            const std::function<bool(GespeicherteZeile&&)>& je);

// Format templates (Aufkleber_Vorlage).
int findeVorlage(const std::string& vorlagenDatei, const std::string& name);  // -1: none
int listeVorlagen(const std::string& vorlagenDatei, std::vector<std::string>& liste);

}  // namespace varnelo::storage
