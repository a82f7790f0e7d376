#pragma once
// A label type in short: one label with the step to the next, one field box with its step,
// one logo box shared by every label. Laid out into the type, label by label along one line.
#include <string>

#include "schildtyp/model/Schildtyp.h"

namespace varnelo::schildtyp {

// A negative step means "no step" in that direction.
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

// The labels and fields along their line (each direction moves by size and step only when
// its step is 0 or more), the logo box repeated.
Schildtyp ausgelegt(const Bogenbeschreibung& beschreibung);

// Writes the laid-out type at beschreibung.pfad; a file there already is an engine error and
// stays untouched.
void erstelleFormatdatenbank(const Bogenbeschreibung& beschreibung);

}  // namespace varnelo::schildtyp
