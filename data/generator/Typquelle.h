#pragma once
// One label type as its source describes it: the sheet, the label grid, and the field and
// logo boxes that every label of the sheet shares.
#include <string>
#include <vector>

#include "Quelle.h"

namespace varnelo::daten {

// Limits of a label document.
constexpr int maxAufkleber = 99;
constexpr int maxFelder = 55;
constexpr int maxLogos = 9;

struct Box {
  double x = 0, y = 0, w = 0, h = 0;
};

struct Feld {
  Box box;
  int eigenschaften = 0;  // 1 = vertical field
};

struct Logo {
  Box box;
  std::string name;  // number of a built-in logo; empty = solid black box
};

struct Schildtyp {
  std::string datei, bezeichnung, artikelNummer;
  double bogenBreite = 0, bogenHoehe = 0;
  int ausrichtung = 1;  // 2 landscape
  long farbe = 16777215;
  std::vector<Box> aufkleber;  // sheet order
  double ecke = 0;
  int art = 1;
  std::vector<Feld> felder;
  std::vector<Logo> logos;
};

// Reads and checks a source; logoNamen are the numbers of the built-in logos.
Schildtyp leseSchildtyp(const std::string& pfad, const std::vector<std::string>& logoNamen);

}  // namespace varnelo::daten
