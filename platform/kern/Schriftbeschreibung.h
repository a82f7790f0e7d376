#pragma once
// A complete font description with every value of a Windows LOGFONT, so that a font survives
// copying and storing unchanged. Heights are logical units: negative = character height,
// positive = cell height. Label fonts hold them in thirds of a millimetre.
#include <string>

namespace varnelo::platform {

struct Schriftbeschreibung {
  long hoehe = -16;
  long breite = 0;
  long escapement = 0;    // tenths of a degree
  long orientierung = 0;  // tenths of a degree
  long gewicht = 400;     // 400 normal, 700 bold
  int kursiv = 0;
  int unterstrichen = 0;
  int durchgestrichen = 0;
  int zeichensatz = 0;
  int ausgabePraezision = 0;
  int clipPraezision = 0;
  int qualitaet = 0;
  int abstandUndFamilie = 0;
  std::string name = "Times New Roman";  // face name, at most 31 characters

  bool operator==(const Schriftbeschreibung&) const = default;
};

// A size in points chosen in a font dialog becomes -round(p * 96 / 72) (12 pt -> -16).
long hoeheAusPunkten(double punkte);
double punkteAusHoehe(long hoehe);

}  // namespace varnelo::platform
