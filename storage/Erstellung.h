#pragma once
// Creation of the database files that the label program writes itself.
#include <string>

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

// Tables Bogen, Aufkleber, Logos, Feld; protected by the database password afterwards.
void erstelleFormatdatenbank(const Bogenbeschreibung& beschreibung);
// Table Marken with the default brands Kestra and Zweckform; the file gets no password.
void erstelleMarkendatenbank(const std::string& pfad);

}  // namespace varnelo::storage
