#pragma once
// Every stored label of an archive in one pass: one open of the file instead of one per field,
// so that a batch of a thousand labels reads in a moment.
#include <string>
#include <vector>

#include "storage/Archiv.h"

namespace varnelo {

// Text_n, Type_n and Font_n of one field as stored.
struct Rohfeld {
  std::string text, attribute, schrift;
};

struct GespeicherteZeile {
  int position = 0;             // row in Inhalt_Feld
  std::vector<Rohfeld> felder;  // fields 1 to n; an archive with fewer columns gives fewer
};

// Rows of table Inhalt_Feld with the first `felder` fields. A missing archive holds none;
// engine errors (wrong password, no table) are thrown as Datenbankfehler.
std::vector<GespeicherteZeile> leseArchiv(const std::string& archiv, int felder);

}  // namespace varnelo
