#pragma once
// The conditions that narrow an archive list: group, text search, year field. The search
// text is compared here, in code: it never becomes part of a query, and "*", "?", "%" or an
// apostrophe in it are plain characters.
#include <string>
#include <string_view>
#include <vector>

#include "archive/model/Filterzustand.h"

namespace varnelo::archive {

// The label's group text contains the group name, letter case ignored ("Ab" also finds "Abc;").
bool gruppePasst(std::string_view gruppentext, std::string_view gruppe);

class Textbedingung {
 public:
  explicit Textbedingung(const Textsuche& suche);
  // One record's field texts (the first n). A record matches when one text matches, letter
  // case ignored: equal with "Ganzes Feld", beginning with "vom Anfang", containing otherwise.
  // With "Groß- / Kleinschreibung" a match is dropped when any text contains the search text
  // in other letter case only, even if another text holds it in the same case.
  bool passt(const std::vector<std::string_view>& texte) const;

 private:
  bool passtOhneGrossKlein(const std::string& klein) const;
  Textsuche suche_;
  std::string kleinSuche_;
};

// Some Type_i value of the record names a year field.
bool hatJahreszahlfeld(const std::vector<std::string_view>& typwerte);

}  // namespace varnelo::archive
