#pragma once
// Menus 128 (no document open) and 129 (a document open) as data: the frame builds its menu
// bars from these tables.
#include <QString>
#include <vector>

namespace varnelo::app {

struct Menueeintrag {
  enum class Art { Befehl, Trenner, Untermenue, Fensterliste };
  Art art = Art::Befehl;
  int befehl = 0;
  QString text;
  std::vector<Menueeintrag> eintraege;  // of a sub-menu
};

const std::vector<Menueeintrag>& menue128();
const std::vector<Menueeintrag>& menue129();

// Tool bar 128: command numbers in order, 0 = separator.
const std::vector<int>& symbolleiste128();

}  // namespace varnelo::app
