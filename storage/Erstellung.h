#pragma once
// Creation of the database files that the label program writes itself.
#include <functional>
#include <string>
#include <vector>

#include "storage/Datenbank.h"
#include "storage/Formate.h"

namespace varnelo::storage {

// Compact description of a sheet format: one label position with the steps to the next,
// one field box with its steps, one logo box. A negative step means "no step".
struct Bogenbeschreibung {
  std::string pfad;
  int ausrichtung = 0;
  long farbe = 16777215;
  int aufkleberAnzahl = 1;
  double bogenBreite = 0, bogenHoehe = 0;
  std::string bogenName, artikelNummer;
  int felderJeAufkleber = 0, logosJeAufkleber = 0;
  double aufkleberX = 0, aufkleberY = 0, aufkleberW = 0, aufkleberH = 0;
  double aufkleberSchrittX = -1, aufkleberSchrittY = -1;
  int aufkleberTyp = 0;
  double ecke = 0;
  double feldX = 0, feldY = 0, feldW = 0, feldH = 0;
  double feldSchrittX = -1, feldSchrittY = -1;
  int feldEigenschaften = 0;
  double logoX = 0, logoY = 0, logoW = 0, logoH = 0;
  std::string logoName;
};

struct Aufkleberlage {
  platform::Millimeter x, y, w, h;
};

// A sheet format as its tables hold it: the sheet, every label position, and the field and
// logo boxes that every label of the sheet shares.
struct Formatinhalt {
  int ausrichtung = 0;
  long farbe = 16777215;
  platform::Millimeter bogenBreite, bogenHoehe;
  std::string bogenName, artikelNummer;
  std::vector<Aufkleberlage> aufkleber;  // sheet order
  int aufkleberTyp = 0;
  platform::Millimeter ecke;
  std::vector<Feldbox> felder;
  std::vector<Logobox> logos;
};

// Creates the tables Bogen, Aufkleber, Logos, Feld in a database that has none of them yet
// and fills them. The one layout of a format database, for the program and for installed data.
void schreibeFormattabellen(Datenbank& db, const Formatinhalt& inhalt);

// The columns of Inhalt_Feld for labels of feldAnzahl fields: Text_n, Type_n, Font_n for
// n = 1 .. feldAnzahl, then Aufkleber_Gruppe and Aufkleber_Vorlage. The one layout of an
// archive or template table, for the program and for installed data.
std::vector<Textspalte> inhaltFeldSpalten(int feldAnzahl);
void erstelleInhaltstabelle(Datenbank& db, int feldAnzahl);

// How erstelleDatenbankdatei puts the finished file in place: Neu never replaces a file of that
// name, Ersetzen replaces it in one step.
enum class Einsetzen { Neu, Ersetzen };

// A new database file protected by the database password, filled by `fuellen` in one commit.
// It is built under a name of its own and put in place only when complete, so another
// workstation never opens it half-built; on any error nothing is left behind. With Neu, when
// the file exists already (someone else created it first) theirs is kept and this returns false.
bool erstelleDatenbankdatei(const std::string& pfad, const std::function<void(Datenbank&)>& fuellen,
                            Einsetzen einsetzen = Einsetzen::Neu);

// A new archive database with an empty Inhalt_Feld, protected by the database password. The
// file appears complete or not at all, so another workstation never opens it half-built. When
// someone else created it first, theirs is kept and this returns false.
bool erstelleArchivdatenbank(const std::string& pfad, int feldAnzahl);

// Tables Bogen, Aufkleber, Logos, Feld; protected by the database password afterwards.
void erstelleFormatdatenbank(const Bogenbeschreibung& beschreibung);
// The same from a whole layout; `weitere` adds further tables in the same commit. A file
// that cannot be finished is removed.
void erstelleFormatdatenbank(const std::string& pfad, const Formatinhalt& inhalt,
                             const std::function<void(Datenbank&)>& weitere = {});
// Table Marken with the default brands Kestra and Zweckform; the file gets no password.
void erstelleMarkendatenbank(const std::string& pfad);

}  // namespace varnelo::storage
