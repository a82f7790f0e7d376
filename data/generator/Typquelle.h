#pragma once
// One label type as its source describes it: its file and display name, and the type itself
// (the sheet, the label grid, the field and logo boxes every label of the sheet shares).
#include <string>
#include <vector>

#include "Quelle.h"
#include "schildtyp/model/Schildtyp.h"

namespace varnelo::daten {

struct Typquelle {
  std::string datei, bezeichnung;
  schildtyp::Schildtyp typ;  // its sheet name is the display name
};

// Reads a source and checks the type as every label type is checked; logoNamen are the
// numbers of the built-in logos.
Typquelle leseTypquelle(const std::string& pfad, const std::vector<std::string>& logoNamen);

}  // namespace varnelo::daten
