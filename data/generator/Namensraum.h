#pragma once
// The alphabet of family names as a register series divides it. A name falls into an initial
// group (A, B, ..., S, Sch, St, T, ...; the longest group it begins with) and, inside it, into
// a cell given by the next two letters: "Schmidt" lies in the cell "Schmi" of group Sch. The
// cells in group order form the register order; a register covers a run of cells.
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "Quelle.h"

namespace varnelo::daten {

using Bereich = std::pair<int, int>;  // first and last cell, inclusive

class Namensraum {
 public:
  // Groups and name frequencies from the source (Namensanfaenge.ini).
  explicit Namensraum(const Quelle& anfaenge);

  int zellenAnzahl() const { return static_cast<int>(zellen_.size()); }
  // The first cell that an entry's Von covers ("Bea" -> Bea, "Bo" -> Boa) and the last cell
  // that its Bis covers ("Bn" -> Bnz, "Bat" -> Bat); -1 for a text that is not a range bound.
  int vonZelle(const std::string& text) const;
  int bisZelle(const std::string& text) const;
  // The shortest texts that name a cell as first or last of a range.
  std::string vonText(int zelle) const;
  std::string bisText(int zelle) const;
  // Von and Bis of a range; a range inside one two-letter block names its cells in full
  // ("Maa - Maz", "Ham - Haz").
  std::pair<std::string, std::string> grenzen(int erste, int letzte) const;

  // Splits the cells erste .. letzte into anzahl consecutive ranges of about equal name
  // share. A range ends at the end of an initial group or of a two-letter block when that
  // keeps it within a quarter of the mean share, so that coarse series read "Ca - Dz" and
  // fine ones "Bau - Bec".
  std::vector<Bereich> aufteilen(int erste, int letzte, int anzahl) const;

 private:
  struct Zelle {
    int gruppe;
    char x, y;
  };
  std::string text(int zelle) const;
  int zelleMitText(const std::string& text) const;
  int gruppeVon(const std::string& text, std::string& rest) const;
  // The cell of a group name with at most two small letters after it, padded with fuellung.
  int randZelle(const std::string& text, char fuellung) const;

  std::vector<std::string> gruppen_;
  std::vector<Zelle> zellen_;
  std::vector<double> gewicht_;
  std::vector<bool> blockAnfang_, blockEnde_, gruppenEnde_;
  std::unordered_map<std::string, int> index_;
};

}  // namespace varnelo::daten
