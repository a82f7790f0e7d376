#pragma once
// Reads of the brand list, the label-type catalogue and the sheet geometry of a format
// database, and the one write of a field box. Every call opens its file for that call only.
// Results: true = 1, false = 0 (empty table); engine errors throw Datenbankfehler.
#include <string>
#include <vector>

#include "platform/kern/Millimeter.h"

namespace varnelo::storage {

struct Bogendaten {
  int aufkleberAnzahl = 0;      // Aufkleber_Anzahl
  std::string name;             // Bogen_Name
  platform::Millimeter breite;  // Bogen_W, read as an integer: whole millimetres
  platform::Millimeter hoehe;   // Bogen_H, read as an integer
  int ausrichtung = 0;          // Bogen_Ausrichtung, 2 = landscape
  long farbe = 0;               // Bogen_Farbe
};

struct Aufkleberposition {
  int feldAnzahl = 0, logoAnzahl = 0;
  platform::Millimeter x, y, w, h, ecke;
};

struct Feldbox {
  platform::Millimeter x, y, w, h;
  int eigenschaften = 0;  // 1 = vertical field
};

struct Logobox {
  platform::Millimeter x, y, w, h;
  std::string name;
};

// Table Bogen, first row; an empty table is an engine error.
Bogendaten leseBogen(const std::string& formatDatei);
bool leseAufkleberposition(const std::string& formatDatei, int nummer, Aufkleberposition& aus);
bool leseFeldbox(const std::string& formatDatei, const std::string& tabelle, int index, Feldbox& aus);
bool leseLogobox(const std::string& formatDatei, int index, Logobox& aus);
// Opens the file exclusively; writes Feld_X, Feld_Y, Feld_W, Feld_H, Feld_Eigenschaften.
bool schreibeFeldbox(const std::string& formatDatei, const std::string& tabelle, int index, const Feldbox& box);

// Catalogue of a brand (Database.mdb, table Formate).
int zaehleSchildtypen(const std::string& katalog);
bool leseSchildtyp(const std::string& katalog, int position, std::string& name, std::string& bezeichnung);
// Name of the first row whose Bezeichnung equals the display name (no regard to case).
bool findeSchildtyp(const std::string& katalog, const std::string& bezeichnung, std::string& name);
// Empties and fills the list; leaves it untouched for an empty table.
bool listeSchildtypen(const std::string& katalog, std::vector<std::string>& liste);

// Brand list (Marken.mdb).
bool listeMarken(const std::string& markenDatei, std::vector<std::string>& liste);
bool findeMarke(const std::string& markenDatei, const std::string& markenname, std::string& verzeichnis,
                std::string& text);
// First row of ProgrammName / DefaultStartMarke; an empty table is an engine error.
std::string leseProgrammname(const std::string& markenDatei);
std::string leseDefaultStartMarke(const std::string& markenDatei);

}  // namespace varnelo::storage
