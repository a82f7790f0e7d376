#pragma once
// The whole format database of a label type read in one open: the sheet row and every row of
// the tables Aufkleber, Feld and Logos. The print run, the page painting and every document of
// the type share one read through formatdaten(); a write of a field box drops it.
#include <memory>
#include <string>
#include <vector>

#include "storage/Formate.h"

namespace varnelo::storage {

struct Formatdaten {
  std::string datei;
  Bogendaten bogen;
  std::vector<Aufkleberposition> aufkleber;  // every row of Aufkleber in natural order
  std::vector<Feldbox> felder;               // every row of Feld
  std::vector<Logobox> logos;                // every row of Logos

  // Row `nummer` as the single reads of Formate.h give it: false and `aus` untouched for an
  // empty table, an engine error for a row past the end.
  bool position(int nummer, Aufkleberposition& aus) const;
  bool feld(int index, Feldbox& aus) const;
  bool logo(int index, Logobox& aus) const;
};

// One open of the file; an empty Bogen table or a missing table is an engine error.
Formatdaten leseFormatdaten(const std::string& formatDatei);

// The read of the file, shared while the file stays as it was (same size, change time and
// inode); read again otherwise. Engine errors are thrown and nothing is kept.
std::shared_ptr<const Formatdaten> formatdaten(const std::string& formatDatei);
// Forgets the shared read of the file (after the program wrote into it).
void vergissFormatdaten(const std::string& formatDatei);

}  // namespace varnelo::storage
